/*
 * Holds the clip information texts as two constant tables joined by strings. A clip id is matched
 * with clipId in kClipInfoLookup; the record string of that row names a key in kClipInfoRecords,
 * and that record's five fields are what the panel writes into its text fields. The constants
 * before the tables hold wording that records reuse, so an edit there reaches the records that
 * name the constant and leaves records with their own literal as they are. A new clip needs a
 * lookup row, and a new record only when no present text fits it.
 */
#pragma once
// What the clip information panel tells about each style clip: title,
// performers, length in compases, key and capo, and the verse sung in it or
// an explanation of its form. Several clips share one record; the lookup
// table says which record each selectable clip shows. Plain data.

#include <array>
#include <string_view>

namespace velzora::styles {

// An aggregate of views that owns no text. The views point at string literals, which last for the
// whole program, so a record can be copied cheaply and a pointer into the table stays valid. A
// record filled from a temporary std::string would be left with dangling views.
struct ClipInfoRecord {
  // The name that ClipInfoLookup::record has to equal, character for character and case included.
  // Keys are unique in the table: with two records under one key, the text shown would depend on
  // which of them a search met first. The panel does not display the key.
  std::string_view key;
  // Title, performers, length, key and capo, verse or explanation: the
  // panel's five text fields in order. A verse's lines are split by "\n",
  // its stanzas by an empty line.
  std::array<std::string_view, 5> fields;
};

// Texts that several records show, word for word.
inline constexpr std::string_view kSalidaSolea = "¡Aaay... ay, lerelé, ay!";
// Shown by seven records: sogu03 to sogu06, sogu12, sogu13 and algu01. Adjacent literals are
// joined with nothing between them, so the space that ends the first piece is needed; without it
// the text would read "oentre dos letras". The same holds for the other split texts here.
inline constexpr std::string_view kFalseta =
    "La falseta es una frase melódica de la guitarra que no acompaña al cante. Se toca como introducción o "
    "entre dos letras, y en ella el guitarrista luce su manera de tocar.";
// Shown by the three llamada records sogu02, sogu11 and sogu21. The record algu04 also explains
// remate and llamada but in a literal of its own, so new wording here does not reach it.
inline constexpr std::string_view kLlamadaRemate =
    "La llamada y el remate son frases sobre todo rítmicas: con la llamada el baile pide una letra y con el "
    "remate cierra una parte.";
// Shown by sogu25, sogu26 and sogu27. The record soesco carries a longer explanation of its own.
inline constexpr std::string_view kEscobillaGuitarra =
    "Esta escobilla se toca entre dos letras o después de una falseta, al mismo aire que lleva el cante.";
// Shown by sogu23 and sogu24, which differ in their key alone: all five fields are equal, so the
// panel looks the same for both.
inline constexpr std::string_view kDetalle =
    "Un detalle es una variación melódica de la guitarra, más corta y sencilla que una falseta.";
// Named by one record, algu03, yet 23 clip ids lead to it: algu03, algu07 and the 21 ids that
// begin with alesco. Wording that fits just one of them needs a separate record.
inline constexpr std::string_view kEscobillaAlegrias =
    "La escobilla es la melodía de la guitarra sobre la que la bailaora hace su zapateado, repetida compás "
    "tras compás mientras los pies llevan el ritmo.";
// Named by algu09. The record algu10 begins with the same sentence but spells it out, since
// adjacency joins literals only and cannot append a second sentence to a string_view constant. To
// keep the two alike, change both.
inline constexpr std::string_view kCierre =
    "El cierre es una figura corta con la que la guitarra y el baile terminan juntos una parte.";

// The key and capo text of 29 records, the eleven soca and the eighteen sogu ones. The record
// soesco writes its key as a different literal, so a change here leaves that one alone.
inline constexpr std::string_view kSoleaKey = "Sol# (cejilla al 4)";
// The key and capo text of 15 records, the eight alca ones and the algu ones except algu00, which
// has a minor key text of its own.
inline constexpr std::string_view kAlegriasKey = "Sol (cejilla al 3 en Mi)";
// The performers field of the eleven soca records.
inline constexpr std::string_view kQuirsal = "Canta Quirsal";
// The performers field of the eight alca records.
inline constexpr std::string_view kOrdelia = "Canta Ordelia";
// The performers field of 27 records: the sogu and algu ones and soesco. The record alco02 credits
// two performers in its own literal, so a changed name has to be edited there as well.
inline constexpr std::string_view kBexta = "Toca Bexta";
// Fills the length field of seven records where the others give a count of compases. That field is
// therefore text to display, and code that parsed it as a number would fail on these.
inline constexpr std::string_view kVariable = "Variable / Opcional";
// Fills performers, length and key of the record espera. It is a text of two characters, not an
// empty one, so a test for emptiness is false for it, unlike the empty text the panel shows
// without a record.
inline constexpr std::string_view kTwoSpaces = "  ";

// The order of the records is not sorted (soca01, soca02, soca00), so a search must not rely on
// it. The size is written out: a 53rd record without raising it does not compile, while a size too
// large leaves blank records with an empty key at the end. Fields go by position, and a comma lost
// between two literals joins them and moves the later fields up by one. In a length such as "11 (7
// de letra + 4 de coletilla)" the total is typed by hand: 7 + 4 = 11.
inline constexpr std::array<ClipInfoRecord, 52> kClipInfoRecords{{
    // Soleá cante.
    {"soca01",
     {"Soleá de Alcalá baja.", kQuirsal, "9", kSoleaKey,
      "A quién le contare yo\n"
      "la pena que me acompaña,\n"
      "si hasta la luna se esconde\n"
      "detrás de la montaña."}},
    {"soca02",
     {"Soleá de Alcalá baja.", kQuirsal, "9", kSoleaKey,
      "Los pasitos que voy dando\n"
      "me llevan siempre a tu puerta,\n"
      "y aunque la encuentre cerrada\n"
      "mi corazón no se aquieta."}},
    {"soca00", {"Salida de Soleá de Alcalá.", kQuirsal, "3", kSoleaKey, kSalidaSolea}},
    {"soca10", {"Salida de Soleá por Bulería.", kQuirsal, "4", kSoleaKey, kSalidaSolea}},
    {"soca11",
     {"Bulería por soleá corta.", kQuirsal, "7", kSoleaKey,
      "Quien mal anda mal acaba,\n"
      "me lo avisó la mañana,\n"
      "(y yo no la quise oír)\n"
      "ahora lloro en mi ventana."}},
    {"soca12",
     {"Soleá de Cádiz. Estilo Tinojo.", kQuirsal, "9", kSoleaKey,
      "Me toquen a rebato\n"
      "las campanas de la torre,\n"
      "que se me ha ido la niña\n"
      "y nadie sabe por dónde."}},
    {"soca13",
     {"Soleá de Palvero.", kQuirsal, "7", kSoleaKey,
      "Acuérdate cuando entonces\n"
      "me buscabas por la calle,\n"
      "y ahora pasas sin mirarme."}},
    {"soca14",
     {"Soleá de Cádiz. Estilo valiente de Tinojo.", kQuirsal, "7", kSoleaKey,
      "Dolor de mare mía,\n"
      "que la vi llorar de noche\n"
      "y no supe consolarla."}},
    {"soca21",
     {"Bulería de Utrera.", kQuirsal, "6", kSoleaKey,
      "Tana, tana, tana,\n"
      "que la luna sale\n"
      "por la vereda\n"
      "del olivar,\n"
      "y mi morena\n"
      "no quiere bajar."}},
    {"soca22",
     {"Bulería de Utrera con coletilla.", kQuirsal, "10 (7 de letra + 3 de coletilla)", kSoleaKey,
      "Ya levantate gitana,\n"
      "que está la mañana clara,\n"
      "que el sol ha subido al cerro\n"
      "y te llama a la ventana. (bis)\n"
      "\n"
      "Que te llama,\n"
      "gitana, que te llama\n"
      "el sol de la mañana."}},
    {"soca23",
     {"Coletilla final.", kQuirsal, "5 (4 de coletilla + 1 de remate)", kSoleaKey,
      "Te voy a querer\n"
      "mientras me quede aliento,\n"
      "y después también."}},
    // Alegrías cante and the Silencio.
    {"alca00",
     {"Salida de Alegrías de Cádiz.", kOrdelia, "4", kAlegriasKey,
      "Tiriti lerele,\n"
      "lerele lerán,\n"
      "tiriti lerele,\n"
      "tiriti tran."}},
    {"alca01",
     {"Alegrías de Cádiz. Lunesca.", kOrdelia, "11 (7 de letra + 4 de coletilla)", kAlegriasKey,
      "Ay, la Bahía de Cádiz\n"
      "se ha vestido de plata,\n"
      "que ha salido la luna\n"
      "a bailar sobre el agua.\n"
      "\n"
      "Que baile, que baile,\n"
      "que baile la marea,\n"
      "que la luna de Cádiz\n"
      "no quiere que la vea."}},
    {"alca02",
     {"Alegrías de Cádiz. Brenzo", kOrdelia, "11 (7 de letra + 4 de coletilla)", kAlegriasKey,
      "Que me llaman la atención\n"
      "tus ojillos de canela,\n"
      "cuando cruzas por la plaza\n"
      "camino de la Caleta.\n"
      "\n"
      "Anda y dile a tu mare\n"
      "que te deje salir,\n"
      "que en la orilla te espero\n"
      "con un ramo de jazmín."}},
    {"alca03",
     {"Alegrías de Cádiz. Arvido.", kOrdelia, "11 (7 de letra + 4 de coletilla)", kAlegriasKey,
      "Está más clara la tarde\n"
      "desde que vienes conmigo,\n"
      "y hasta las olas del puerto\n"
      "cantan lo que yo te digo.\n"
      "\n"
      "Que sí, que sí,\n"
      "que la tarde es clara,\n"
      "que sí, que sí,\n"
      "cuando tú me llamas."}},
    {"alca04",
     {"Alegrías de Cádiz (alta)", kOrdelia, "11 (7 de letra + 4 de coletilla)", kAlegriasKey,
      "Quién te ha quitaito el color,\n"
      "morena de la Viña,\n"
      "que ya no bajas al muelle\n"
      "como cuando eras niña.\n"
      "\n"
      "Ay, qué pena me da\n"
      "de verte tan triste,\n"
      "ay, qué pena me da\n"
      "desde que te fuiste."}},
    {"alca10",
     {"Bulería de Cádiz clásica", kOrdelia, "8 (4 de letra + 4 de coletilla)", kAlegriasKey,
      "Según me ha dicho mi prima,\n"
      "que lo sabe de buena tinta,\n"
      "tú vas diciendo en el barrio\n"
      "que te casas con otra.\n"
      "\n"
      "Y a mí qué,\n"
      "y a mí qué me importa,\n"
      "que te cases con quien quieras,\n"
      "que yo tengo mi barca\n"
      "y la mar por compañera."}},
    {"alca11",
     {"Bulería de Cádiz clásica", kOrdelia, "12 (8 de letra + 4 de coletilla)", kAlegriasKey,
      "Mi padre se llama Don Juan\n"
      "y tiene un barco en el puerto,\n"
      "y cuando sale a faenar\n"
      "me trae sardinas y cuentos.\n"
      "\n"
      "Ay, Don Juan, Don Juan,\n"
      "que se va con la marea,\n"
      "ay, Don Juan, Don Juan,\n"
      "que vuelve cuando alborea."}},
    {"alca12",
     {"Bulería de Cádiz de Zurdel", kOrdelia, "10 (6 de letra + 4 de coletilla)", kAlegriasKey,
      "¿Cómo quieres que te abra\n"
      "la puerta de mi casa,\n"
      "si mi madre está despierta\n"
      "y el perro me delata?\n"
      "\n"
      "Vente mañana,\n"
      "vente temprano,\n"
      "que te abro la ventana."}},
    {"algu00",
     {"Silencio de Alegrías", kBexta, "6 de Soleá", "Sol menor (cejilla al 3 en Mi menor)",
      "El silencio es un interludio de la guitarra en tono menor, lento y melódico, que suena en mitad del "
      "baile de Alegrías.\n"
      "\n"
      "En él la bailaora luce los brazos y el cuerpo sin zapatear, y se prepara para la escobilla que viene "
      "después."}},
    // Soleá guitarra and the escobillas.
    {"sogu01",
     {"Introducción de Soleá tradicional", kBexta, "3", kSoleaKey,
      "La introducción es la frase de guitarra que abre el estilo y prepara su ambiente antes de que entre "
      "el cante."}},
    {"sogu02", {"Llamada de Soleá", kBexta, "1", kSoleaKey, kLlamadaRemate}},
    {"sogu03", {"Falseta de Soleá", kBexta, "4", kSoleaKey, kFalseta}},
    {"sogu04", {"Falseta corta de Soleá", kBexta, "2", kSoleaKey, kFalseta}},
    {"sogu05", {"Falseta corta de Soleá", kBexta, "2", kSoleaKey, kFalseta}},
    {"sogu06", {"Falseta de Soleá", kBexta, "4", kSoleaKey, kFalseta}},
    {"sogu07",
     {"Cambio a Soleá por Bulería", kBexta, "1", kSoleaKey,
      "Esta frase acelera el compás y lleva el baile a la Soleá por Bulería."}},
    {"sogu11", {"Llamada de Soleá por Bulería", kBexta, "1", kSoleaKey, kLlamadaRemate}},
    {"sogu12", {"Falseta de Soleá por Bulería", kBexta, "8", kSoleaKey, kFalseta}},
    {"sogu13", {"Falseta de Soleá por Bulería", kBexta, "6", kSoleaKey, kFalseta}},
    {"sogu14",
     {"Cambio a Bulería", kBexta, "2", kSoleaKey, "Esta frase acelera el compás y lleva el baile a la Bulería."}},
    {"sogu21", {"Llamada de Bulería", kBexta, "1", kSoleaKey, kLlamadaRemate}},
    {"sogu22", {"Sólo Compás", kBexta, "1", kSoleaKey, "La guitarra mantiene el compás desnudo durante una pausa."}},
    {"sogu23", {"Detalle Guitarra", kBexta, "2", kSoleaKey, kDetalle}},
    {"sogu24", {"Detalle Guitarra", kBexta, "2", kSoleaKey, kDetalle}},
    {"sogu25", {"Escobilla Soleá", kBexta, "1", kSoleaKey, kEscobillaGuitarra}},
    {"sogu26", {"Escobilla Soleápor Bulería", kBexta, "1", kSoleaKey, kEscobillaGuitarra}},
    {"sogu27", {"Escobilla Bulería", kBexta, "1", kSoleaKey, kEscobillaGuitarra}},
    {"soesco",
     {"Escobilla", kBexta, "1", "Sol # (cejilla al 4 en Mi)",
      "La escobilla es la parte del baile en la que el bailaor luce su zapateado sobre la melodía "
      "tradicional de la guitarra. Cada frase dura un compás de doce tiempos. En la Soleá se toca de dos "
      "maneras, con el pulgar o rasgueada."}},
    // Alegrías guitarra, compás and the pause.
    {"algu01", {"Falseta de Alegrías", kBexta, "6", kAlegriasKey, kFalseta}},
    {"algu03", {"Escobilla", kBexta, "2", kAlegriasKey, kEscobillaAlegrias}},
    {"algu04",
     {"Remate / Llamada", kBexta, kVariable, kAlegriasKey,
      "El remate es la frase que cierra una parte del baile, y la llamada la que avisa al cante y a la "
      "guitarra de que empieza otra."}},
    {"algu05",
     {"Subida a Bulería", kBexta, "2", kAlegriasKey,
      "La subida pasa del compás de Alegrías al de Bulerías: el aire se acelera y el baile se enciende hacia "
      "el final."}},
    {"algu09", {"Cierre por Alegrías", kBexta, "1", kAlegriasKey, kCierre}},
    {"algu10",
     {"Cierre por Bulerías", kBexta, "1", kAlegriasKey,
      "El cierre es una figura corta con la que la guitarra y el baile terminan juntos una parte. Por "
      "Bulerías, este cierre pone fin al baile."}},
    {"algu11",
     {"Solo compás", kBexta, kVariable, kAlegriasKey,
      "Solo compás es el acompañamiento básico de la guitarra: los acordes del compás, sin melodía, para que "
      "el baile marque a su gusto."}},
    {"alco01",
     {"Palmas por Alegrías", "Palmas Murenda", kVariable, "Ninguna",
      "Las palmas de Alegrías llevan el compás de doce tiempos, con los acentos en el tres, el seis, el "
      "ocho, el diez y el doce."}},
    {"alco02",
     {"Tapado", "Murenda & Bexta.", kVariable, "Ninguna",
      "El tapado es el rasgueo rítmico de una guitarra con las cuerdas apagadas por la mano, que suena casi "
      "como una percusión."}},
    {"alco04",
     {"Palmas por Bulerías", "Murenda & Talvino.", kVariable, "Ninguna",
      "Las palmas de Bulerías marcan su compás ligero, y los nudillos sobre la mesa le añaden otra capa de "
      "ritmo."}},
    {"alco03",
     {"Subida a Bulerías", "Palmas Murenda.", kVariable, "Ninguna",
      "En la subida las palmas dejan el compás de Alegrías por el de Bulerías, y el aire se acelera."}},
    {"alco06",
     {"Subida y Cierre", "Palmas Murenda.", kVariable, "Ninguna",
      "Esta subida lleva las Bulerías a un aire todavía más vivo para el final del baile, y las palmas "
      "rematan el cierre."}},
    {"espera",
     {"Espera", kTwoSpaces, kTwoSpaces, kTwoSpaces,
      "Una pausa de un segundo que separa dos clips que no van unidos."}},
}};

// Which record each clip that a style list can select shows; a clip not
// here has no record.
struct ClipInfoLookup {
  // The whole id of a clip, with no patterns or prefixes. The number inside is written in two
  // ways: soesco40pu has no leading zero, while alesco040 is padded to three digits. An id spelled
  // soesco040pu or alesco40 would match no row.
  std::string_view clipId;
  // A key of kClipInfoRecords, which may differ from the clip id: alesco120 names algu03 and
  // soesco120ra names soesco. It is plain text, so the compiler accepts a misspelt key; renaming a
  // record means changing the rows that name it too.
  std::string_view record;
};

// Of the 117 rows, 51 name a record called like the clip and 66 share one: algu07, algu06 and
// alco05 make 3, the soesco ids 42 (21 numbers from 40 to 240, each with pu and ra) and the alesco
// ids 21. The bare "soesco" is a record key and has no row as a clip id. Raise the size with each
// added row. A size too large would leave rows with an empty clipId, and the empty selection,
// which is meant to have no record, would equal them.
inline constexpr std::array<ClipInfoLookup, 117> kClipInfoLookup{{
    {"alca00", "alca00"},
    {"alca01", "alca01"},
    {"alca02", "alca02"},
    {"alca03", "alca03"},
    {"alca04", "alca04"},
    {"alca10", "alca10"},
    {"alca11", "alca11"},
    {"alca12", "alca12"},
    {"soca00", "soca00"},
    {"soca01", "soca01"},
    {"soca02", "soca02"},
    {"soca10", "soca10"},
    {"soca11", "soca11"},
    {"soca12", "soca12"},
    {"soca13", "soca13"},
    {"soca14", "soca14"},
    {"soca21", "soca21"},
    {"soca22", "soca22"},
    {"soca23", "soca23"},
    {"algu00", "algu00"},
    {"algu01", "algu01"},
    {"algu03", "algu03"},
    {"algu07", "algu03"},
    {"algu04", "algu04"},
    {"algu06", "algu04"},
    {"algu05", "algu05"},
    {"algu09", "algu09"},
    {"algu10", "algu10"},
    {"algu11", "algu11"},
    {"sogu01", "sogu01"},
    {"sogu02", "sogu02"},
    {"sogu03", "sogu03"},
    {"sogu04", "sogu04"},
    {"sogu05", "sogu05"},
    {"sogu06", "sogu06"},
    {"sogu07", "sogu07"},
    {"sogu11", "sogu11"},
    {"sogu12", "sogu12"},
    {"sogu13", "sogu13"},
    {"sogu14", "sogu14"},
    {"sogu21", "sogu21"},
    {"sogu22", "sogu22"},
    {"sogu23", "sogu23"},
    {"sogu24", "sogu24"},
    {"sogu25", "sogu25"},
    {"sogu26", "sogu26"},
    {"sogu27", "sogu27"},
    {"espera", "espera"},
    {"soesco40pu", "soesco"},
    {"soesco50pu", "soesco"},
    {"soesco60pu", "soesco"},
    {"soesco70pu", "soesco"},
    {"soesco80pu", "soesco"},
    {"soesco90pu", "soesco"},
    {"soesco100pu", "soesco"},
    {"soesco110pu", "soesco"},
    {"soesco120pu", "soesco"},
    {"soesco130pu", "soesco"},
    {"soesco140pu", "soesco"},
    {"soesco150pu", "soesco"},
    {"soesco160pu", "soesco"},
    {"soesco170pu", "soesco"},
    {"soesco180pu", "soesco"},
    {"soesco190pu", "soesco"},
    {"soesco200pu", "soesco"},
    {"soesco210pu", "soesco"},
    {"soesco220pu", "soesco"},
    {"soesco230pu", "soesco"},
    {"soesco240pu", "soesco"},
    {"soesco40ra", "soesco"},
    {"soesco50ra", "soesco"},
    {"soesco60ra", "soesco"},
    {"soesco70ra", "soesco"},
    {"soesco80ra", "soesco"},
    {"soesco90ra", "soesco"},
    {"soesco100ra", "soesco"},
    {"soesco110ra", "soesco"},
    {"soesco120ra", "soesco"},
    {"soesco130ra", "soesco"},
    {"soesco140ra", "soesco"},
    {"soesco150ra", "soesco"},
    {"soesco160ra", "soesco"},
    {"soesco170ra", "soesco"},
    {"soesco180ra", "soesco"},
    {"soesco190ra", "soesco"},
    {"soesco200ra", "soesco"},
    {"soesco210ra", "soesco"},
    {"soesco220ra", "soesco"},
    {"soesco230ra", "soesco"},
    {"soesco240ra", "soesco"},
    {"alesco040", "algu03"},
    {"alesco050", "algu03"},
    {"alesco060", "algu03"},
    {"alesco070", "algu03"},
    {"alesco080", "algu03"},
    {"alesco090", "algu03"},
    {"alesco100", "algu03"},
    {"alesco110", "algu03"},
    {"alesco120", "algu03"},
    {"alesco130", "algu03"},
    {"alesco140", "algu03"},
    {"alesco150", "algu03"},
    {"alesco160", "algu03"},
    {"alesco170", "algu03"},
    {"alesco180", "algu03"},
    {"alesco190", "algu03"},
    {"alesco200", "algu03"},
    {"alesco210", "algu03"},
    {"alesco220", "algu03"},
    {"alesco230", "algu03"},
    {"alesco240", "algu03"},
    {"alco01", "alco01"},
    {"alco02", "alco02"},
    {"alco05", "alco02"},
    {"alco03", "alco03"},
    {"alco04", "alco04"},
    {"alco06", "alco06"},
}};

}  // namespace velzora::styles
