/*
 * Builds the connection indicator and the card shown on going offline by hand, along with the
 * helper that gives notice texts one look. The indicator's frame carries the state: each frame's
 * script sets its fill, and ShellScreens picks the frame from the online flag. The card gets its
 * texts once, when made; after that it is only shown and hidden.
 */
#include "root/online_notice.h"

#include "root/notice_text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace velzora {

namespace {

constexpr std::uint32_t kOnlineLook = 0x2E9E4FFF;
constexpr std::uint32_t kOfflineLook = 0x7A7A7AFF;

struct NoticeTexts {
  const char* texto01;
  const char* texto02;
  const char* texto03;
};

constexpr NoticeTexts kEnglish{"You've disconected the App.", "You will save data, losing sound quality",
                               "Being Offline you can still use all sections"};
constexpr NoticeTexts kSpanish{"Has desconectado la App", "Ahorrarás datos, perdiendo mucha calidad de sonido",
                               "Estando Offline aun puedes utilizar todas las secciones"};

}  // namespace

// The field is handed over to the notice, and the returned pointer is just for later access. The
// height follows the font size: 22 gives 55, which fits the pitch of 80 between the lines of the
// offline card.
plat::TextField* addNoticeText(plat::Container& notice, std::string name, std::string text, double y, double size) {
  auto& field = notice.addChild(std::make_unique<plat::TextField>(std::move(name)));
  field.setText(std::move(text));
  field.setFontSize(size);
  field.setX(30);
  field.setY(y);
  field.setWidth(460);
  field.setHeight(size * 2.5);
  return &field;
}

VisorOnline::VisorOnline() : plat::Clip("visorconexion", 2) {
  setX(580);
  setY(20);
  setWidth(40);
  setHeight(40);
  setArt("online_indicator");
  // Both scripts are added before the gotoAndStop below, so that going to frame 2 finds the one
  // that sets the offline fill.
  addFrameScript(1, [this] { setFill(kOnlineLook); });
  addFrameScript(2, [this] { setFill(kOfflineLook); });
  // Offline until the monitor first reports, as the online flag is.
  gotoAndStop(2);
}

AvisoOffline_77::AvisoOffline_77(std::string_view languageCode) : plat::Clip("aviso04online", 1) {
  setX(60);
  setY(300);
  setWidth(520);
  setHeight(520);
  setFill(0x202A38F0);
  setArt("notice_card");
  // Binds to one of the two static tables without a copy; any code but "es" gets English.
  const NoticeTexts& texts = languageCode == "es" ? kSpanish : kEnglish;
  Titulo = addNoticeText(*this, "Titulo", "Offline", 30, 40);
  texto00 = addNoticeText(*this, "texto00", "", 110, 22);
  texto01 = addNoticeText(*this, "texto01", texts.texto01, 170, 22);
  texto02 = addNoticeText(*this, "texto02", texts.texto02, 250, 22);
  texto03 = addNoticeText(*this, "texto03", texts.texto03, 330, 22);
  auto& ok = addChild(std::make_unique<plat::Button>("botonquitarmensaje01", "OK"));
  ok.setX(160);
  ok.setY(420);
  ok.setWidth(200);
  ok.setHeight(80);
  ok.setFill(0x8A1C1CFF);
  ok.setArt("menu_entry");
  ok.on(plat::MouseEventType::Press, [this](plat::MouseEvent&) { quitarmensaje01(); });
  botonquitarmensaje01 = &ok;
}

// Only hides the card; the online flag stays as it is.
void AvisoOffline_77::quitarmensaje01() { setVisible(false); }

}  // namespace velzora
