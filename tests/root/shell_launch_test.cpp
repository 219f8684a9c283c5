/*
 * Checks what a launch does before the main screen is up. Each start adds one to the stored count
 * abierto, and on launches 1, 3 and 5 startup stops at a message until its button is tapped. The
 * tap lets startup run on to its last step, which wires the controls and the back key. Restarting
 * the driver keeps the store but builds a new app, so tests fetch the AppRoot again after a
 * restart. The last tests compare the messages' texts for several device languages.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "shell_test_support.h"

namespace velzora {
namespace {

using testing::appOf;
using testing::kFramesPastStartup;
using testing::makeDriver;

// The x at which a message stands once shown. Position and not visibility tells which one was
// shown, as a dismissed message is hidden but stays in place.
constexpr double kShownX = 84;

// The message this launch shows, or null.
LaunchMessage* shownMessage(AppRoot& app) {
  // The casts give the three messages one common pointer type, which the list in a range loop
  // needs.
  for (LaunchMessage* message : {static_cast<LaunchMessage*>(app.shell.Mensaje01), static_cast<LaunchMessage*>(app.shell.Mensaje03),
                                 static_cast<LaunchMessage*>(app.shell.Mensaje04)})
    if (message->x() == kShownX) return message;
  return nullptr;
}

// Eight launches in a row on one store, going past the fifth to show that no later one up to the
// eighth holds.
TEST(ShellLaunch, CountsLaunchesAndHoldsOnTheFirstThirdAndFifth) {
  auto driver = makeDriver();
  driver->start();
  // Index 0 is launch 1, and an empty name means that the launch shows no message. Launch 3, for
  // example, is index 2 and expects Mensaje03.
  const std::array<std::string, 8> messageOfLaunch{"Mensaje01", "", "Mensaje03", "", "Mensaje04", "", "", ""};
  for (std::size_t i = 0; i < messageOfLaunch.size(); ++i) {
    const int launch = int(i) + 1;
    SCOPED_TRACE(launch);
    // The first round uses the start above. A restart there too would make the count 2 where 1 is
    // expected.
    if (i > 0) driver->restart();
    driver->runFrames(kFramesPastStartup);
    // Fetched in each round, because a reference from before the restart would point to the old
    // app.
    AppRoot& app = appOf(*driver);
    EXPECT_EQ(app.shell.so->getNumber("abierto"), double(launch));
    EXPECT_EQ(app.shell.so->getBool("aviso01mostrado"), false);
    LaunchMessage* message = shownMessage(app);
    if (messageOfLaunch[i].empty()) {
      EXPECT_EQ(message, nullptr);
      // Without a message, startup must have reached its last step by itself within these frames.
      EXPECT_FALSE(app.shell.startupHeld);
      EXPECT_EQ(app.shell.startupStep, Shell::kLastStartupStep);
      continue;
    }
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->name(), messageOfLaunch[i]);
    EXPECT_TRUE(message->visible());
    EXPECT_TRUE(app.shell.startupHeld);
    // While held, startup waits at step 72 however many frames run.
    EXPECT_EQ(app.shell.startupStep, 72);
    driver->tap(messageOfLaunch[i] + "/botonquitarmensaje01");
    EXPECT_FALSE(message->visible());
    EXPECT_EQ(message->x(), kShownX) << "a dismissed message stays hidden where it was shown";
    // The tap on the button alone carries startup from step 72 to the end.
    EXPECT_EQ(app.shell.startupStep, Shell::kLastStartupStep);
  }
}

// Only a positive count goes up: 0 stays 0 and -2 stays -2. Neither matches a message launch, so
// startup runs through.
TEST(ShellLaunch, StoredCountOfZeroOrLessStaysAndShowsNothing) {
  for (double stored : {0.0, -2.0}) {
    SCOPED_TRACE(stored);
    auto driver = makeDriver();
    driver->start();
    // The first launch holds on the welcome, so that is dismissed before the count is overwritten
    // for the next launch.
    testing::dismissWelcome(*driver);
    appOf(*driver).shell.so->set("abierto", stored);
    driver->restart();
    driver->runFrames(kFramesPastStartup);
    AppRoot& app = appOf(*driver);
    EXPECT_EQ(app.shell.so->getNumber("abierto"), stored);
    EXPECT_EQ(shownMessage(app), nullptr);
    EXPECT_EQ(app.shell.startupStep, Shell::kLastStartupStep);
  }
}

// Startup gives the flag a value of false on a new store, but must not write that over a stored
// true.
TEST(ShellLaunch, LoopsHintFlagOnceTrueStaysTrue) {
  auto driver = makeDriver();
  driver->start();
  testing::dismissWelcome(*driver);
  appOf(*driver).shell.so->set("aviso01mostrado", true);
  driver->restart();
  driver->runFrames(kFramesPastStartup);
  EXPECT_EQ(appOf(*driver).shell.so->getBool("aviso01mostrado"), true);
}

TEST(ShellLaunch, BackKeyHasNoHandlerWhileHeldOnAMessage) {
  auto driver = makeDriver();
  driver->start();
  driver->runFrames(kFramesPastStartup);
  ASSERT_TRUE(appOf(*driver).shell.startupHeld);
  // back() returns true when nothing in the app took the key, and false when a handler did.
  EXPECT_TRUE(driver->back()) << "the platform's default action runs";
}

TEST(ShellLaunch, BackKeyIsHandledOnceTheMainScreenIsUp) {
  // A second launch shows no message, so the main screen and its back key handler are ready
  // without a dismissal.
  auto driver = testing::secondLaunch();
  // In the compás player with nothing open the key leads home instead of
  // leaving the app.
  driver->tap("homemovieclip/botonvelzora");
  EXPECT_FALSE(driver->back());
  EXPECT_TRUE(appOf(*driver).shellScreens.homemovieclip->visible());
}

// Taps the same control before and after the message is dismissed. It may answer only the second
// time.
TEST(ShellLaunch, ControlsDoNotAnswerWhileHeldOnAMessage) {
  auto driver = makeDriver();
  driver->start();
  driver->runFrames(kFramesPastStartup);
  AppRoot& app = appOf(*driver);
  ASSERT_TRUE(app.shell.startupHeld);
  // Even with the splash and the home screen out of the way, no control
  // that the main screen wires answers yet.
  app.shell.splash->setVisible(false);
  app.shellScreens.homemovieclip->setVisible(false);
  // The opposite of what BotonPalo sets, so an answer to the tap would show in both flags.
  app.loopPlayer.PalmasyCajon = false;
  app.loopPlayer.Palmas = true;
  driver->tap("BotonPalo");
  driver->runFrames(10);
  EXPECT_TRUE(app.loopPlayer.Palmas);
  EXPECT_FALSE(app.loopPlayer.PalmasyCajon);
  // The connectivity monitor does not exist yet either; it comes with the main screen.
  EXPECT_EQ(app.shell.monitor, nullptr);

  // Puts back what was hidden above, so the rest goes the normal way: dismiss the message, choose
  // the compás player, then tap.
  app.shell.splash->setVisible(true);
  app.shellScreens.homemovieclip->setVisible(true);
  driver->tap("Mensaje01/botonquitarmensaje01");
  driver->tap("homemovieclip/botonvelzora");
  driver->tap("BotonPalo");
  EXPECT_TRUE(app.loopPlayer.PalmasyCajon);
  EXPECT_FALSE(app.loopPlayer.Palmas);
}

// One device language with the lines expected in the three messages. Of Mensaje03 only the first
// line is compared.
struct LanguageCase {
  std::string language;
  std::array<std::string, 3> welcome;     // Mensaje01 texto01..texto03
  std::string wishedLoopsFirst;           // Mensaje03 texto00
  std::array<std::string, 3> review;      // Mensaje04 texto00..texto02
};

class ShellLaunchLanguage : public ::testing::TestWithParam<LanguageCase> {};

const std::array<std::string, 3> kEnglishReview{"Do you like?", "Take one minute leaving a review in Google Play.",
                                                "Any suggestion? Write us."};
const std::array<std::string, 3> kEnglishWelcome{"Thanks for give us a try.", "Now with Flamenco Singing ♬",
                                                 "We hope you like!!"};

// Reads the texts straight after the start, with no frames run, so they must be filled in for the
// messages this launch doesn't show too.
TEST_P(ShellLaunchLanguage, MessagesShowTheirTextsInTheDeviceLanguage) {
  const LanguageCase& expected = GetParam();
  auto driver = makeDriver(expected.language);
  driver->start();
  AppRoot& app = appOf(*driver);
  for (int line = 0; line < 3; ++line) {
    EXPECT_EQ(app.shell.Mensaje01->texto[std::size_t(line) + 1]->text(), expected.welcome[std::size_t(line)]);
    EXPECT_EQ(app.shell.Mensaje04->texto[std::size_t(line)]->text(), expected.review[std::size_t(line)]);
  }
  EXPECT_EQ(app.shell.Mensaje03->texto[0]->text(), expected.wishedLoopsFirst);
  // These two messages have no fourth text field, and the slot must be null and not left over.
  EXPECT_EQ(app.shell.Mensaje03->texto[3], nullptr);
  EXPECT_EQ(app.shell.Mensaje04->texto[3], nullptr);
}

// The language code becomes the end of each test's name, so it has to be unique in the list.
// Languages without their own texts, such as Italian, expect the English ones.
INSTANTIATE_TEST_SUITE_P(
    Languages, ShellLaunchLanguage,
    ::testing::Values(
        LanguageCase{"en", kEnglishWelcome, "Anything else?", kEnglishReview},
        // The German review message asks for loops instead.
        LanguageCase{"de",
                     {"Danke, dass Sie es versucht haben", "Jetzt mit Flamenco-Gesang ♬", "Wir hoffen es gefällt euch"},
                     "Noch etwas?",
                     {"Noch etwas?", "Sie können uns nach verschiedenen Loops fragen", "Dies ist IHRE App."}},
        LanguageCase{"fr",
                     {"Merci de nous donner un essai.", "Maintenant avec Chant Flamenco ♬",
                      "Nous espérons que vous l'aimez."},
                     "D'autres besoins?",
                     {"C'est bon?", "Prenez une minute pour laisser un avis sur Google Play.",
                      "suggestions? Écrivez-nous."}},
        LanguageCase{"es",
                     {"Gracias por probar nuestra App.", "Ahora con Cante Flamenco ♬", "Esperamos que te guste."},
                     "¿Algo más?",
                     {"¿Te gusta?", "Tómate un minuto para dejarnos un comentario.", "¿Alguna sugerencia? Escribenos"}},
        // Japanese only in the welcome.
        LanguageCase{"ja",
                     {"このアプリに興味を持って頂き、ありがとうございます。 ♬", "今フラメンコの歌で。",
                      "気に入っていただければ幸いです。"},
                     "Anything else?",
                     kEnglishReview},
        LanguageCase{"it", kEnglishWelcome, "Anything else?", kEnglishReview},
        // Codes are compared exactly.
        LanguageCase{"ES", kEnglishWelcome, "Anything else?", kEnglishReview}),
    [](const ::testing::TestParamInfo<LanguageCase>& param) { return param.param.language; });

}  // namespace
}  // namespace velzora
