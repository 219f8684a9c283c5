#include "root/loops_hint.h"

#include <memory>
#include <utility>

#include "platform/local_store.h"
#include "root/app_root.h"

namespace velzora {

AvisoEncuentraMasLoops_191::AvisoEncuentraMasLoops_191(std::string_view languageCode, std::function<void()> dismiss)
    : plat::Clip("aviso01", 1) {
  setX(330);
  setY(860);
  setWidth(280);
  setHeight(150);
  setFill(0xF2C14EF0);
  setArt("notice");
  auto& text = addChild(std::make_unique<plat::TextField>("texto01"));
  text.setText(languageCode == "es" ? "Aquí encuentras\nmás loops" : "Find more\nloops here");
  text.setFontSize(26);
  text.setTextColor(0x1A1410FF);
  text.setX(20);
  text.setY(20);
  text.setWidth(190);
  text.setHeight(110);
  texto01 = &text;
  auto& cloud = addChild(std::make_unique<plat::Button>("nubequitar"));
  cloud.setArt("closer");
  cloud.setX(215);
  cloud.setY(10);
  cloud.setWidth(55);
  cloud.setHeight(55);
  cloud.setFill(0xFFFFFFFF);
  cloud.on(plat::MouseEventType::Press, [dismiss = std::move(dismiss)](plat::MouseEvent&) { dismiss(); });
  nubequitar = &cloud;
}

void ShellScreens::funcionaviso() {
  if (root().so->getBool("aviso01mostrado") != std::optional<bool>(false)) return;
  aviso01->setVisible(true);
  root().so->set("aviso01mostrado", true);
}

void ShellScreens::quitaraviso() {
  aviso01->setVisible(false);
  root().so->set("aviso01mostrado", true);
}

}  // namespace velzora
