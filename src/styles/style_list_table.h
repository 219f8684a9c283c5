/*
 * Holds the constant data from which the style lists are built: a table of clips for each palo and
 * track, and a spec for each list that points at its table through a span. Row order decides only
 * the place on screen, while the key names the row's buttons and, with the spec's prefix and
 * offset, its request. StyleList reads its height, row tops and requests from the rows, so a new
 * row changes those by itself, but the spec's lowerClamp has to be adjusted by hand. Keys must
 * stay unique within a table, since a lookup stops at the first match.
 */
#pragma once
// The eight style lists of the dance builder: each list's rows in screen
// order (one clip per row, 60 apart from the list's top) and the few values
// by which the lists differ. Plain data: every title is stored byte for byte,
// since saved dances keep it as the slot's label.

#include <array>
#include <span>
#include <string_view>

#include "services/dance_builder_palo.h"

namespace velzora::styles {

// The values index kTabs in track_tabs.cpp, so Compas has to stay 0 and Baile 3. Reordering them
// here alone would give a tab another track's label and handler.
enum class TrackTab { Compas, Cante, Guitarra, Baile };

// Filled by position, and four neighbouring fields share one type, so two swapped strings still
// compile. The views point at string literals, which live as long as the program.
struct StyleRow {
  // Unique within its table, but it may skip numbers and stand out of order; 0 is an ordinary key.
  int key;                    // the number of the row's two buttons and of its request
  std::string_view clipId;    // what preview and select store as the selection
  std::string_view title;     // the selection's title, the dance-list slot's label
  std::string_view file;      // MP3/<file>.mp3 on the audio host, streamed online
  std::string_view embedded;  // the embedded twin, played offline
};

// Distance from one row's top to the next. Rows are 56 high, so 4 stay free between them; the
// fourth row stands at 3 * 60 = 180.
inline constexpr double kRowPitch = 60;
// The greatest y of every list, reached when its first row is dragged fully into view. It must
// stay larger than each lowerClamp, or the two clamps of a frame would work against each other.
inline constexpr double kUpperClamp = 209;

// Keys start at 0 here, and the spec's offset of 1 turns them into urlalegrias1 to urlalegrias7.
// The length is written out by hand: one larger than the number of rows would compile and leave a
// blank row with key 0, a duplicate of the first.
inline constexpr std::array<StyleRow, 7> kAlegriasCompasRows{{
    {0, "alco01", "Palmas Alegrías", "alco01145", "LDalco01145"},
    {1, "alco02", "Tapado Alegrías", "alco02145", "LDalco02145"},
    {2, "alco03", "Subida a Bulería", "alco03145", "LDalco03145"},
    {3, "alco04", "Palmas Bulerías", "alco04145", "LDalco04145"},
    {4, "alco05", "Tapado Bulerías", "alco05145", "LDalco05145"},
    {5, "alco06", "Subida y Cierre", "alco06145", "LDalco06145"},
    {6, "espera", "Espera 1 segundo", "espera", "espera"},
}};

// The streamed names take three shapes, as in "alca00-145", "145ca01" and "alca10145", while the
// embedded ones keep to one, so neither can be worked out from the other. Keys jump from 4 to 10:
// key 10 is the sixth row, with its top at 300.
inline constexpr std::array<StyleRow, 8> kAlegriasCanteRows{{
    {0, "alca00", "Tirititrán", "alca00-145", "LDalca00145"},
    {1, "alca01", "Ay... la Bahía", "145ca01", "LDalca01145"},
    {2, "alca02", "Que me llaman la atención", "145ca02", "LDalca02145"},
    {3, "alca03", "Está más clara la tarde", "145ca03", "LDalca03145"},
    {4, "alca04", "Quién te ha 'quitaito' el color", "145ca04", "LDalca04145"},
    {10, "alca10", "Según me ha dicho mi prima", "alca10145", "LDalca10145"},
    {11, "alca11", "Mi padre se llama Don Juan", "alca11145", "LDalca11145"},
    {12, "alca12", "¿Cómo quieres que te abra?", "alca12145", "LDalca12145"},
}};

// Screen order departs from key order: key 9 is the fourth row, at 180, and key 2 the sixth, at
// 300. Key 2 also carries the clip algu00, so a clip id must be read from the row and not built
// from its key.
inline constexpr std::array<StyleRow, 10> kAlegriasGuitarraRows{{
    {1, "algu01", "Falseta", "algu01145", "LDalgu01145"},
    {3, "algu03", "Escobilla Alegrias", "algu03145", "LDalgu03145"},
    {4, "algu04", "Llamada / Remate Alegrías", "algu04145", "LDalgu04145"},
    {9, "algu09", "Cierre", "algu09145", "LDalgu09145"},
    {5, "algu05", "Subida a Bulerías", "algu05145", "LDalgu05145"},
    {2, "algu00", "Silencio", "algu00", "LDalgu00"},
    {6, "algu06", "Llamada / Remate Bulerías", "algu06145", "LDalgu06145"},
    {7, "algu07", "Escobilla Bulerías", "algu07145", "LDalgu07145"},
    {11, "algu11", "Sólo Compás x 1", "algu11145", "LDalgu11145"},
    {10, "algu10", "Cierre Bulerías", "algu10145", "LDalgu10145"},
}};

// The number in a title is 30 + 10 * key: key 1 gives 40 and key 21 gives 240. The word before it
// changes at 100 and at 180. Ids begin with "alesco" but file names with "alescobilla", so the two
// are not interchangeable.
inline constexpr std::array<StyleRow, 21> kAlegriasBaileRows{{
    {1, "alesco040", "Escobilla Lenta 40", "alescobilla040", "LDalescobilla040"},
    {2, "alesco050", "Escobilla Lenta 50", "alescobilla050", "LDalescobilla050"},
    {3, "alesco060", "Escobilla Lenta 60", "alescobilla060", "LDalescobilla060"},
    {4, "alesco070", "Escobilla Lenta 70", "alescobilla070", "LDalescobilla070"},
    {5, "alesco080", "Escobilla Lenta 80", "alescobilla080", "LDalescobilla080"},
    {6, "alesco090", "Escobilla Lenta 90", "alescobilla090", "LDalescobilla090"},
    {7, "alesco100", "Escobilla Media 100", "alescobilla100", "LDalescobilla100"},
    {8, "alesco110", "Escobilla Media 110", "alescobilla110", "LDalescobilla110"},
    {9, "alesco120", "Escobilla Media 120", "alescobilla120", "LDalescobilla120"},
    {10, "alesco130", "Escobilla Media 130", "alescobilla130", "LDalescobilla130"},
    {11, "alesco140", "Escobilla Media 140", "alescobilla140", "LDalescobilla140"},
    {12, "alesco150", "Escobilla Media 150", "alescobilla150", "LDalescobilla150"},
    {13, "alesco160", "Escobilla Media 160", "alescobilla160", "LDalescobilla160"},
    {14, "alesco170", "Escobilla Media 170", "alescobilla170", "LDalescobilla170"},
    {15, "alesco180", "Escobilla Rápida 180", "alescobilla180", "LDalescobilla180"},
    {16, "alesco190", "Escobilla Rápida 190", "alescobilla190", "LDalescobilla190"},
    {17, "alesco200", "Escobilla Rápida 200", "alescobilla200", "LDalescobilla200"},
    {18, "alesco210", "Escobilla Rápida 210", "alescobilla210", "LDalescobilla210"},
    {19, "alesco220", "Escobilla Rápida 220", "alescobilla220", "LDalescobilla220"},
    {20, "alesco230", "Escobilla Rápida 230", "alescobilla230", "LDalescobilla230"},
    {21, "alesco240", "Escobilla Rápida 240", "alescobilla240", "LDalescobilla240"},
}};

// Keys start at 1, so the spec needs no offset and the fields run from urlsolea1 to urlsolea6. The
// "espera" row uses the same word for id, file and embedded twin, without the "LD" the other rows
// have.
inline constexpr std::array<StyleRow, 6> kSoleaCompasRows{{
    {1, "soco01", "Palmas Soleá", "soco0170", "LDsoco0170"},
    {2, "soco02", "Palmas Soleá por Bulería", "soco0270", "LDsoco0270"},
    {3, "soco03", "Tapado Soleá por Bulería", "soco0370", "LDsoco0370"},
    {4, "soco04", "Palmas Bulerías", "soco0470", "LDsoco0470"},
    {5, "soco05", "Tapado Bulerías", "soco0570", "LDsoco0570"},
    {6, "espera", "Espera 1 segundo", "espera", "espera"},
}};

// Keys come in three runs, 0 to 2, 10 to 14 and 21 to 23, set one after the other without gaps on
// screen: key 21 is the ninth row, with its top at 480.
inline constexpr std::array<StyleRow, 11> kSoleaCanteRows{{
    {0, "soca00", "Salida Soleá", "soca0070", "LDsoca0070"},
    {1, "soca01", "A quién le contare yo", "soca0170", "LDsoca0170"},
    {2, "soca02", "Los pasitos que voy dando", "soca0270", "LDsoca0270"},
    {10, "soca10", "Salida Soleá por Bulería", "soca1070", "LDsoca1070"},
    {11, "soca11", "Quien mal anda mal acaba", "soca1170", "LDsoca1170"},
    {12, "soca12", "Me toquen a rebato", "soca1270", "LDsoca1270"},
    {13, "soca13", "Acuérdate cuando entonces", "soca1370", "LDsoca1370"},
    {14, "soca14", "Dolor de mare mía", "soca1470", "LDsoca1470"},
    {21, "soca21", "Tana, tana, tana", "soca2170", "LDsoca2170"},
    {22, "soca22", "Ya levantate gitana", "soca2270", "LDsoca2270"},
    {23, "soca23", "Te voy a querer", "soca2370", "LDsoca2370"},
}};

// The three escobilla rows, keys 25, 26 and 27, stand among the lower keys, at tops 120, 540 and
// 900. Sorting this table by key would move them to the end of the list.
inline constexpr std::array<StyleRow, 18> kSoleaGuitarraRows{{
    {1, "sogu01", "Introducción tradicional", "sogu0170", "LDsogu0170"},
    {2, "sogu02", "Llamada", "sogu0270", "LDsogu0270"},
    {25, "sogu25", "Escobilla Solea", "sogu2570", "LDsogu2570"},
    {3, "sogu03", "Falseta Soleá 1", "sogu0370", "LDsogu0370"},
    {4, "sogu04", "Falseta Soleá 2", "sogu0470", "LDsogu0470"},
    {5, "sogu05", "Falseta Soleá 3", "sogu0570", "LDsogu0570"},
    {6, "sogu06", "Falseta Soleá 4", "sogu0670", "LDsogu0670"},
    {7, "sogu07", "Cambio a Soleá por Bulería", "sogu0770", "LDsogu0770"},
    {11, "sogu11", "Llamada / Remate", "sogu1170", "LDsogu1170"},
    {26, "sogu26", "Escobilla Soleá por Bulería", "sogu2670", "LDsogu2670"},
    {12, "sogu12", "Falseta Soleá por Bulería 1", "sogu1270", "LDsogu1270"},
    {13, "sogu13", "Falseta Soleá por Bulería 2", "sogu1370", "LDsogu1370"},
    {14, "sogu14", "Soleá por Bulería a Bulería", "sogu1470", "LDsogu1470"},
    {21, "sogu21", "Remate Bulerías", "sogu2170", "LDsogu2170"},
    {22, "sogu22", "Sólo compás Bulería", "sogu2270", "LDsogu2270"},
    {27, "sogu27", "Escobilla Bulería", "sogu2770", "LDsogu2770"},
    {23, "sogu23", "Detalle Bulerías 1", "sogu2370", "LDsogu2370"},
    {24, "sogu24", "Detalle Bulerías 2", "sogu2470", "LDsogu2470"},
}};

// Rows come in pairs for one number, the odd key "pu" and the even key "ra". The number is 40 + 10
// * ((key - 1) / 2) in whole division: keys 27 and 28 both give 170. Id and file name are the same
// text here.
inline constexpr std::array<StyleRow, 42> kSoleaBaileRows{{
    {1, "soesco40pu", "Escobilla Pulgar 40", "soesco40pu", "LDsoesco40pu"},
    {2, "soesco40ra", "Escobilla Rasgeo 40", "soesco40ra", "LDsoesco40ra"},
    {3, "soesco50pu", "Escobilla Pulgar 50", "soesco50pu", "LDsoesco50pu"},
    {4, "soesco50ra", "Escobilla Rasgeo 50", "soesco50ra", "LDsoesco50ra"},
    {5, "soesco60pu", "Escobilla Pulgar 60", "soesco60pu", "LDsoesco60pu"},
    {6, "soesco60ra", "Escobilla Rasgeo 60", "soesco60ra", "LDsoesco60ra"},
    {7, "soesco70pu", "Escobilla Pulgar 70", "soesco70pu", "LDsoesco70pu"},
    {8, "soesco70ra", "Escobilla Rasgeo 70", "soesco70ra", "LDsoesco70ra"},
    {9, "soesco80pu", "Escobilla Pulgar 80", "soesco80pu", "LDsoesco80pu"},
    {10, "soesco80ra", "Escobilla Rasgeo 80", "soesco80ra", "LDsoesco80ra"},
    {11, "soesco90pu", "Escobilla Pulgar 90", "soesco90pu", "LDsoesco90pu"},
    {12, "soesco90ra", "Escobilla Rasgeo 90", "soesco90ra", "LDsoesco90ra"},
    {13, "soesco100pu", "Escobilla Pulgar 100", "soesco100pu", "LDsoesco100pu"},
    {14, "soesco100ra", "Escobilla Rasgeo 100", "soesco100ra", "LDsoesco100ra"},
    {15, "soesco110pu", "Escobilla Pulgar 110", "soesco110pu", "LDsoesco110pu"},
    {16, "soesco110ra", "Escobilla Rasgeo 110", "soesco110ra", "LDsoesco110ra"},
    {17, "soesco120pu", "Escobilla Pulgar 120", "soesco120pu", "LDsoesco120pu"},
    {18, "soesco120ra", "Escobilla Rasgeo 120", "soesco120ra", "LDsoesco120ra"},
    {19, "soesco130pu", "Escobilla Pulgar 130", "soesco130pu", "LDsoesco130pu"},
    {20, "soesco130ra", "Escobilla Rasgeo 130", "soesco130ra", "LDsoesco130ra"},
    {21, "soesco140pu", "Escobilla Pulgar 140", "soesco140pu", "LDsoesco140pu"},
    {22, "soesco140ra", "Escobilla Rasgeo 140", "soesco140ra", "LDsoesco140ra"},
    {23, "soesco150pu", "Escobilla Pulgar 150", "soesco150pu", "LDsoesco150pu"},
    {24, "soesco150ra", "Escobilla Rasgeo 150", "soesco150ra", "LDsoesco150ra"},
    {25, "soesco160pu", "Escobilla Pulgar 160", "soesco160pu", "LDsoesco160pu"},
    {26, "soesco160ra", "Escobilla Rasgeo 160", "soesco160ra", "LDsoesco160ra"},
    {27, "soesco170pu", "Escobilla Pulgar 170", "soesco170pu", "LDsoesco170pu"},
    {28, "soesco170ra", "Escobilla Rasgeo 170", "soesco170ra", "LDsoesco170ra"},
    {29, "soesco180pu", "Escobilla Pulgar 180", "soesco180pu", "LDsoesco180pu"},
    {30, "soesco180ra", "Escobilla Rasgeo 180", "soesco180ra", "LDsoesco180ra"},
    {31, "soesco190pu", "Escobilla Pulgar 190", "soesco190pu", "LDsoesco190pu"},
    {32, "soesco190ra", "Escobilla Rasgeo 190", "soesco190ra", "LDsoesco190ra"},
    {33, "soesco200pu", "Escobilla Pulgar 200", "soesco200pu", "LDsoesco200pu"},
    {34, "soesco200ra", "Escobilla Rasgeo 200", "soesco200ra", "LDsoesco200ra"},
    {35, "soesco210pu", "Escobilla Pulgar 210", "soesco210pu", "LDsoesco210pu"},
    {36, "soesco210ra", "Escobilla Rasgeo 210", "soesco210ra", "LDsoesco210ra"},
    {37, "soesco220pu", "Escobilla Pulgar 220", "soesco220pu", "LDsoesco220pu"},
    {38, "soesco220ra", "Escobilla Rasgeo 220", "soesco220ra", "LDsoesco220ra"},
    {39, "soesco230pu", "Escobilla Pulgar 230", "soesco230pu", "LDsoesco230pu"},
    {40, "soesco230ra", "Escobilla Rasgeo 230", "soesco230ra", "LDsoesco230ra"},
    {41, "soesco240pu", "Escobilla Pulgar 240", "soesco240pu", "LDsoesco240pu"},
    {42, "soesco240ra", "Escobilla Rasgeo 240", "soesco240ra", "LDsoesco240ra"},
}};

// One list: where it stands among the root's objects and how it differs.
struct StyleListSpec {
  // Becomes the clip's own name, and opens the error text when a row key is not found.
  std::string_view instance;  // the root's object
  TablaoPalo palo;
  // Together with the palo this identifies a list: each pair of the two occurs once in
  // kStyleLists.
  TrackTab track;
  // 360 for the two guitar lists, 350 for the others.
  double miniX;               // where a preview puts the mini player
  // Depends on the number of rows, as it decides where the last row ends: AlegriasBaile has 21
  // rows, 1260 high, and at -800 its bottom edge stands at 460. To keep that edge in place, each
  // added row needs a value lower by 60.
  double lowerClamp;          // the least y the list takes
  // Different for each list; two lists with the same number would both follow one drag.
  int drag;                   // the number of the root's press and release handlers
  // A field is unique only within its list: "urlalegrias1" is alca01 in AlegriasCante, algu01 in
  // AlegriasGuitarra and, through the offset, alco01 in AlegriasCompas. Each list therefore keeps
  // its own map of requests.
  std::string_view request;   // request fields: this prefix and the row's key ...
  int requestOffset;          // ... plus this
  // A view that owns nothing; the tables above are static, so it stays valid for the whole run.
  std::span<const StyleRow> rows;
};

// In the order of their masks, Mascara1 to Mascara8.
inline constexpr std::array<StyleListSpec, 8> kStyleLists{{
    {"AlegriasCante", TablaoPalo::Alegrias, TrackTab::Cante, 350, -40, 5, "urlalegrias", 0, kAlegriasCanteRows},
    {"AlegriasGuitarra", TablaoPalo::Alegrias, TrackTab::Guitarra, 360, -160, 6, "urlalegrias", 0, kAlegriasGuitarraRows},
    {"AlegriasCompas", TablaoPalo::Alegrias, TrackTab::Compas, 350, 40, 8, "urlalegrias", 1, kAlegriasCompasRows},
    {"AlegriasBaile", TablaoPalo::Alegrias, TrackTab::Baile, 350, -800, 7, "urlalegrias", 0, kAlegriasBaileRows},
    {"SoleaCante", TablaoPalo::Solea, TrackTab::Cante, 350, -240, 9, "urlsolea", 0, kSoleaCanteRows},
    {"SoleaGuitarra", TablaoPalo::Solea, TrackTab::Guitarra, 360, -640, 10, "urlsolea", 0, kSoleaGuitarraRows},
    {"SoleaBaile", TablaoPalo::Solea, TrackTab::Baile, 350, -2060, 11, "urlsolea", 0, kSoleaBaileRows},
    {"SoleaCompas", TablaoPalo::Solea, TrackTab::Compas, 350, 40, 12, "urlsolea", 0, kSoleaCompasRows},
}};

}  // namespace velzora::styles
