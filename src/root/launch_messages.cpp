/*
 * Builds the cards that start-up may stop on, each filled once with the lines of one language. The
 * derived constructors pass the base a text table, a field count and the first field to fill; the
 * base picks the table's entry, creates the fields and the button, and parks the card off-stage.
 * Shell shows a card by moving its x, and the press on its button hides it and calls the callback
 * that lets start-up go on.
 */
#include "root/launch_messages.h"

#include <algorithm>
#include <memory>

namespace velzora {
namespace {

// English first: it stands in for every language without texts of its own.
constexpr std::array<LaunchTexts, 5> kWelcomeTexts{{
    {"en", {"Thanks for give us a try.", "Now with Flamenco Singing ♬", "We hope you like!!"}},
    {"de", {"Danke, dass Sie es versucht haben", "Jetzt mit Flamenco-Gesang ♬", "Wir hoffen es gefällt euch"}},
    {"fr", {"Merci de nous donner un essai.", "Maintenant avec Chant Flamenco ♬", "Nous espérons que vous l'aimez."}},
    {"es", {"Gracias por probar nuestra App.", "Ahora con Cante Flamenco ♬", "Esperamos que te guste."}},
    {"ja",
     {"このアプリに興味を持って頂き、ありがとうございます。 ♬", "今フラメンコの歌で。", "気に入っていただければ幸いです。"}},
}};

// There is no Japanese entry here, so "ja" falls back to the English lines, though the welcome has
// its own.
constexpr std::array<LaunchTexts, 4> kWishedLoopsTexts{{
    {"en", {"Anything else?", "You can ask us for a Loop you wish.", "This is YOUR App."}},
    {"de", {"Noch etwas?", "Sollten Sie etwas vermissen, lassen Sie es uns wissen.", "Dies ist IHRE App."}},
    {"fr",
     {"D'autres besoins?", "N'hesitez pas à nous réclamer d'autres boucles por faire de cette.", "appli VOTRE appli."}},
    {"es", {"¿Algo más?", "Si echas en falta algún patrón rítmico, puedes pedírnoslo.", "Trabajamos para ti."}},
}};

constexpr std::array<LaunchTexts, 4> kReviewTexts{{
    {"en", {"Do you like?", "Take one minute leaving a review in Google Play.", "Any suggestion? Write us."}},
    {"de", {"Noch etwas?", "Sie können uns nach verschiedenen Loops fragen", "Dies ist IHRE App."}},
    {"fr", {"C'est bon?", "Prenez une minute pour laisser un avis sur Google Play.", "suggestions? Écrivez-nous."}},
    {"es", {"¿Te gusta?", "Tómate un minuto para dejarnos un comentario.", "¿Alguna sugerencia? Escribenos"}},
}};

// `texts` must not be empty, since a language that is not found gets front(). The result refers
// into the caller's table, which has to outlive its use; the tables above are static.
const LaunchTexts& textsFor(std::span<const LaunchTexts> texts, std::string_view language) {
  auto it = std::find_if(texts.begin(), texts.end(), [&](const LaunchTexts& t) { return t.language == language; });
  return it == texts.end() ? texts.front() : *it;
}

// Drawn look of every message: a dark card with its lines and one button.
constexpr double kWidth = 472;
constexpr double kHeight = 420;
constexpr double kParkedX = 1000;  // off-stage until the launch shows it
constexpr double kShownY = 320;
constexpr double kLineTop = 40;
constexpr double kLineHeight = 80;
// The heading stands higher than the lines' pitch would put it, so that its
// letters clear the card's rule under it.
constexpr double kHeadingTop = 28;

}  // namespace

LaunchMessage::LaunchMessage(std::string name, int textFields, int firstFilled, std::span<const LaunchTexts> texts,
                             std::string_view language, std::function<void()> onDismiss)
    : plat::Clip(std::move(name), 1), onDismiss_(std::move(onDismiss)) {
  setX(kParkedX);
  setY(kShownY);
  setWidth(kWidth);
  setHeight(kHeight);
  setFill(0x202a36F0);
  setArt("notice_card");

  const LaunchTexts& chosen = textsFor(texts, language);
  for (int i = 0; i < textFields; ++i) {
    auto field = std::make_unique<plat::TextField>("texto0" + std::to_string(i));
    field->setX(24);
    // Field 0 sits at 28; the others follow the pitch, field 1 at 40 + 80 = 120 and field 2 at
    // 200.
    field->setY(i == 0 ? kHeadingTop : kLineTop + kLineHeight * i);
    field->setWidth(kWidth - 48);
    field->setHeight(kLineHeight - 8);
    field->setFontSize(i == 0 ? 28 : 22);
    if (i >= firstFilled) field->setText(std::string(chosen.lines[std::size_t(i - firstFilled)]));
    texto[std::size_t(i)] = &addChild(std::move(field));
  }

  auto button = std::make_unique<plat::Button>("botonquitarmensaje01", "OK");
  button->setX((kWidth - 200) / 2);
  button->setY(kHeight - 90);
  button->setWidth(200);
  button->setHeight(64);
  button->setFill(0xc0392bFF);
  button->setArt("menu_entry");
  botonquitarmensaje01 = &addChild(std::move(button));
  botonquitarmensaje01->on(plat::MouseEventType::Press, [this](plat::MouseEvent&) { quitarmensaje01(); });
}

// Hides the card before the callback, which sets up the main screen within this same press. An
// empty `onDismiss_` would throw here, so the constructors need a real callable.
void LaunchMessage::quitarmensaje01() {
  setVisible(false);
  onDismiss_();
}

// The welcome keeps its drawn heading in texto00.
Mensaje01_1::Mensaje01_1(std::string_view language, std::function<void()> onDismiss)
    : LaunchMessage("Mensaje01", 4, 1, kWelcomeTexts, language, std::move(onDismiss)) {
  texto[0]->setText("Velzora");
}

// Three fields filled from 0, so the heading is the language's own first line.
Mensaje03_5::Mensaje03_5(std::string_view language, std::function<void()> onDismiss)
    : LaunchMessage("Mensaje03", 3, 0, kWishedLoopsTexts, language, std::move(onDismiss)) {}

Mensaje04_4::Mensaje04_4(std::string_view language, std::function<void()> onDismiss)
    : LaunchMessage("Mensaje04", 3, 0, kReviewTexts, language, std::move(onDismiss)) {}

}  // namespace velzora
