#include "root/store_notice.h"

#include <memory>

#include "root/notice_text.h"

namespace velzora {

namespace {

struct Texts {
  const char* title;
  const char* line1;
  const char* line2;
  const char* line3;
};

constexpr Texts kUnsavedEnglish{"Not saved", "Your changes could not be saved for 10 seconds.",
                                "Another program is holding the app's data file.",
                                "They are kept, and saved as soon as the file is free."};
constexpr Texts kUnsavedSpanish{"Sin guardar", "Tus cambios no se han podido guardar en 10 segundos.",
                                "Otro programa tiene ocupado el archivo de datos de la App.",
                                "Se conservan y se guardarán en cuanto quede libre."};
constexpr Texts kTwiceEnglish{"Already open", "The App is already open with this same data.",
                              "Close the other window:", "what you save in one can overwrite the other."};
constexpr Texts kTwiceSpanish{"Ya abierta", "La App ya está abierta con estos mismos datos.",
                              "Cierra la otra ventana:", "lo que guardes en una puede sobrescribir la otra."};

}  // namespace

AvisoAlmacen::AvisoAlmacen(std::string_view languageCode)
    : plat::Clip("avisoalmacen", 1), spanish_(languageCode == "es") {
  setX(60);
  setY(300);
  setWidth(520);
  setHeight(520);
  setFill(0x202A38F0);
  Titulo = addNoticeText(*this, "Titulo", "", 30, 40);
  texto01 = addNoticeText(*this, "texto01", "", 130, 26);
  texto02 = addNoticeText(*this, "texto02", "", 230, 22);
  texto03 = addNoticeText(*this, "texto03", "", 310, 22);
  auto& ok = addChild(std::make_unique<plat::Button>("botonquitar", "OK"));
  ok.setX(160);
  ok.setY(420);
  ok.setWidth(200);
  ok.setHeight(80);
  ok.setFill(0x8A1C1CFF);
  ok.on(plat::MouseEventType::Press, [this](plat::MouseEvent&) { quitar(); });
  botonquitar = &ok;
  setVisible(false);
}

void AvisoAlmacen::mostrar(plat::StoreTrouble trouble) {
  const bool unsaved = trouble == plat::StoreTrouble::unsaved;
  const Texts& texts = unsaved ? (spanish_ ? kUnsavedSpanish : kUnsavedEnglish)
                               : (spanish_ ? kTwiceSpanish : kTwiceEnglish);
  Titulo->setText(texts.title);
  texto01->setText(texts.line1);
  texto02->setText(texts.line2);
  texto03->setText(texts.line3);
  // Over whatever screen is shown.
  if (plat::Container* stage = parent()) stage->setChildIndex(this, stage->numChildren() - 1);
  setVisible(true);
}

}  // namespace velzora
