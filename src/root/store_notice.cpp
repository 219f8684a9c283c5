/*
 * Builds the notice card once, hidden and with empty texts, and fills it when a trouble is
 * reported. The constructor fixes the language and wires the OK button; mostrar() then picks the
 * texts by cause and language, writes them into the four fields, raises the card and shows it.
 * quitar() merely hides the card, so the same object serves the next trouble, and its old texts
 * stay until mostrar() overwrites them.
 */
#include "root/store_notice.h"

#include <memory>

#include "root/notice_text.h"

namespace velzora {

namespace {

// One card's wording. The three lines go to three separate text fields, so a sentence that runs on
// has to be split here by hand.
struct Texts {
  const char* title;
  const char* line1;
  const char* line2;
  const char* line3;
};

// The unsaved notice by its cause: English, then Spanish.
struct UnsavedTexts {
  // The key that mostrar() compares with the reported trouble. A cause should have one row: the
  // search does not stop at a match, so a later duplicate would win.
  plat::StoreTrouble cause;
  Texts english;
  Texts spanish;
};
// A new unsaved cause needs a row here with both languages. Without one, mostrar() would show the
// "Already open" texts for it.
constexpr UnsavedTexts kUnsaved[] = {
    {plat::StoreTrouble::unsavedHeld,
     {"Not saved", "Your changes could not be saved for 10 seconds.", "Another program is holding the app's data file.",
      "They are kept, and saved as soon as the file is free."},
     {"Sin guardar", "Tus cambios no se han podido guardar en 10 segundos.",
      "Otro programa tiene ocupado el archivo de datos de la App.", "Se conservan y se guardarán en cuanto quede libre."}},
    {plat::StoreTrouble::unsavedDiskFull,
     {"Not saved", "Your changes could not be saved for 10 seconds.", "The disk is full.",
      "They are kept, and saved once there is room on the disk."},
     {"Sin guardar", "Tus cambios no se han podido guardar en 10 segundos.", "El disco está lleno.",
      "Se conservan y se guardarán cuando haya sitio en el disco."}},
    {plat::StoreTrouble::unsavedReadOnly,
     {"Not saved", "Your changes could not be saved for 10 seconds.",
      "The app's data file or its folder is read-only.", "They are kept, and saved once it can be written."},
     {"Sin guardar", "Tus cambios no se han podido guardar en 10 segundos.",
      "El archivo de datos de la App o su carpeta es de solo lectura.",
      "Se conservan y se guardarán cuando se pueda escribir."}},
    {plat::StoreTrouble::unsavedOther,
     {"Not saved", "Your changes could not be saved for 10 seconds.", "The app's data file could not be written.",
      "They are kept, and saved as soon as it can be."},
     {"Sin guardar", "Tus cambios no se han podido guardar en 10 segundos.",
      "No se ha podido escribir el archivo de datos de la App.", "Se conservan y se guardarán en cuanto se pueda."}},
};
// These texts have no cause beside them because they are the starting choice in mostrar(), kept
// when no row of kUnsaved matches.
constexpr Texts kTwiceEnglish{"Already open", "The App is already open with this same data.",
                              "Close the other window:", "what you save in one can overwrite the other."};
constexpr Texts kTwiceSpanish{"Ya abierta", "La App ya está abierta con estos mismos datos.",
                              "Cierra la otra ventana:", "lo que guardes en una puede sobrescribir la otra."};

}  // namespace

// The match is exact: "es" gives Spanish, while another code, a longer one such as "es-ES"
// included, gives English.
AvisoAlmacen::AvisoAlmacen(std::string_view languageCode)
    : plat::Clip("avisoalmacen", 1), spanish_(languageCode == "es") {
  setX(60);
  setY(300);
  setWidth(520);
  setHeight(520);
  // The app's notice card, opaque: it comes over any screen.
  setFill(0x202A38FF);
  setArt("notice_card");
  // The fields start empty because the cause is known only when mostrar() is called, which must
  // therefore fill all four.
  Titulo = addNoticeText(*this, "Titulo", "", 30, 40);
  texto01 = addNoticeText(*this, "texto01", "", 130, 22);
  texto02 = addNoticeText(*this, "texto02", "", 230, 22);
  texto03 = addNoticeText(*this, "texto03", "", 310, 22);
  // The card owns the button through addChild(); botonquitar is a plain pointer to it, valid as
  // long as the card keeps that child.
  auto& ok = addChild(std::make_unique<plat::Button>("botonquitar", "OK"));
  ok.setX(160);
  ok.setY(420);
  ok.setWidth(200);
  ok.setHeight(80);
  ok.setFill(0x8A1C1CFF);
  ok.setArt("menu_entry");
  ok.on(plat::MouseEventType::Press, [this](plat::MouseEvent&) { quitar(); });
  botonquitar = &ok;
  setVisible(false);
}

// Starts from the second-instance texts and replaces them if the trouble is in kUnsaved. With
// unsavedDiskFull on a Spanish device, texts first points to kTwiceSpanish, then the second row
// turns it to "Sin guardar" with "El disco está lleno."
void AvisoAlmacen::mostrar(plat::StoreTrouble trouble) {
  const Texts* texts = spanish_ ? &kTwiceSpanish : &kTwiceEnglish;
  for (const auto& unsaved : kUnsaved)
    if (unsaved.cause == trouble) texts = spanish_ ? &unsaved.spanish : &unsaved.english;
  Titulo->setText(texts->title);
  texto01->setText(texts->line1);
  texto02->setText(texts->line2);
  texto03->setText(texts->line3);
  // Over whatever screen is shown.
  if (plat::Container* stage = parent()) stage->setChildIndex(this, stage->numChildren() - 1);
  // Comes last, so the card appears with its new texts and already on top.
  setVisible(true);
}

}  // namespace velzora
