/*
 * Builds the loops hint and controls when it shows. funcionaviso asks Shell whether the hint is
 * due and only then reveals it; quitaraviso hides it again. Both tell Shell that it has been
 * shown, since Shell keeps that state.
 */
#include "root/loops_hint.h"

#include <memory>
#include <utility>

#include "platform/local_store.h"
#include "root/shell.h"
#include "root/shell_screens.h"

namespace velzora {

AvisoEncuentraMasLoops_191::AvisoEncuentraMasLoops_191(std::string_view languageCode, std::function<void()> dismiss)
    : plat::Clip("aviso01", 1) {
  // Just above the loops button (x 470, y 680), in the one corner of the
  // compás player that no control, list, panel or clock ever uses.
  setX(470);
  setY(545);
  setWidth(160);
  setHeight(130);
  setFill(0xF2C14EF0);
  setArt("notice");
  auto& text = addChild(std::make_unique<plat::TextField>("texto01"));
  // Only the exact code "es" gets Spanish; any other code gets English.
  text.setText(languageCode == "es" ? "Aquí encuentras\nmás loops" : "Find more\nloops here");
  text.setFontSize(20);
  text.setTextColor(0x1A1410FF);
  text.setMouseEnabled(false);
  text.setX(10);
  text.setY(50);
  text.setWidth(140);
  text.setHeight(70);
  texto01 = &text;
  auto& cloud = addChild(std::make_unique<plat::Button>("nubequitar"));
  cloud.setArt("closer");
  cloud.setX(110);
  cloud.setY(6);
  cloud.setWidth(44);
  cloud.setHeight(40);
  cloud.setFill(0xFFFFFFFF);
  // The press does nothing but call `dismiss`, so hiding the hint is up to that callback. It is
  // moved into the handler, as the clip keeps no copy.
  cloud.on(plat::MouseEventType::Press, [dismiss = std::move(dismiss)](plat::MouseEvent&) { dismiss(); });
  nubequitar = &cloud;
}

void ShellScreens::funcionaviso() {
  if (!parts_.shell.loopsHintDue()) return;
  aviso01->setVisible(true);
  parts_.shell.loopsHintShown();
}

void ShellScreens::quitaraviso() {
  aviso01->setVisible(false);
  parts_.shell.loopsHintShown();
}

}  // namespace velzora
