/*
 * Tests the path of a key press: keyDown calls the handlers in the order they were added, then the
 * default action unless a handler prevented it, and returns whether that action ran. The rig logs
 * handlers and default action together, so one comparison checks the order of both.
 */
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/event_loop.h"

namespace plat {
namespace {

struct KeyRig : ::testing::Test {
  KeyDispatcher keys;
  std::vector<std::string> log;

  KeyRig() {
    keys.setDefaultAction([this] { log.push_back("leave"); });
  }
  void handler(const std::string& name, std::function<void(KeyEvent&)> then = {}) {
    // The name and the extra step are copied into the handler, since the arguments are gone by the
    // time a key arrives.
    keys.onKeyDown([this, name, then](KeyEvent& e) {
      log.push_back(name);
      // Calling an empty std::function throws, so the default argument has to be checked for.
      if (then) then(e);
    });
  }
};

using Log = std::vector<std::string>;

TEST_F(KeyRig, HandlersRunInOrderThenTheDefaultAction) {
  handler("root");
  handler("karaoke", [](KeyEvent& e) { EXPECT_EQ(e.key(), Key::Back); });
  EXPECT_TRUE(keys.keyDown(Key::Back));
  EXPECT_EQ(log, (Log{"root", "karaoke", "leave"}));
}

TEST_F(KeyRig, PreventDefaultKeepsTheAppButLaterHandlersStillRun) {
  handler("root", [](KeyEvent& e) { e.preventDefault(); });
  handler("karaoke", [](KeyEvent& e) { EXPECT_TRUE(e.defaultPrevented()); });
  EXPECT_FALSE(keys.keyDown(Key::Back));
  EXPECT_EQ(log, (Log{"root", "karaoke"}));
}

TEST_F(KeyRig, StopImmediatePropagationSkipsLaterHandlersOnly) {
  struct Case {
    bool prevent;
    Log expected;
  };
  for (const Case& c : {Case{false, {"root", "leave"}}, Case{true, {"root"}}}) {
    // Handlers would pile up on a shared dispatcher, so each case gets its own. The log is shared
    // and is cleared instead.
    KeyDispatcher fresh;
    log.clear();
    fresh.setDefaultAction([this] { log.push_back("leave"); });
    fresh.onKeyDown([&](KeyEvent& e) {
      log.push_back("root");
      if (c.prevent) e.preventDefault();
      // This ends the round of handlers but leaves the default action alone, which only
      // preventDefault() holds back.
      e.stopImmediatePropagation();
    });
    fresh.onKeyDown([this](KeyEvent&) { log.push_back("karaoke"); });
    EXPECT_EQ(fresh.keyDown(Key::Back), !c.prevent);
    EXPECT_EQ(log, c.expected) << "prevent " << c.prevent;
  }
}

TEST_F(KeyRig, KeysOtherThanBackAreDroppedUnheard) {
  handler("root");
  EXPECT_FALSE(keys.keyDown(Key::Other));
  // The empty log also shows that the default action did not run.
  EXPECT_TRUE(log.empty());
}

TEST_F(KeyRig, HandlerAddedWhileHandlingWaitsForTheNextKeyAndRemovedOneStops) {
  ListenerId second = 0;
  bool first = true;
  keys.onKeyDown([&](KeyEvent&) {
    log.push_back("first");
    if (!first) return;
    first = false;
    // On the first key the removed handler is skipped although its turn was still to come, and the
    // one added here stays silent until the second key.
    keys.off(second);
    handler("late");
  });
  second = keys.onKeyDown([this](KeyEvent&) { log.push_back("second"); });
  keys.keyDown(Key::Back);
  keys.keyDown(Key::Back);
  EXPECT_EQ(log, (Log{"first", "leave", "first", "late", "leave"}));
}

TEST(KeyDispatcher, BackWithNothingPreventingItQuitsTheLoop) {
  EventLoop loop;
  KeyDispatcher keys;
  keys.setDefaultAction([&] { loop.quit(); });
  EXPECT_TRUE(keys.keyDown(Key::Back));
  EXPECT_TRUE(loop.quitRequested());
  KeyDispatcher silent;  // no default action set: nothing runs
  EXPECT_FALSE(silent.keyDown(Key::Back));
}

}  // namespace
}  // namespace plat
