/*
 * Drives a Stage with simulated pointer input and an EventLoop moved by hand, checking which
 * objects hear which mouse events, in what order and in whose coordinates; the later tests check
 * how playing clips step on display frames. Most tests build a small tree under the stage's root,
 * attach listeners that append strings to a log, send pointer calls and compare the log with an
 * exact list. Reading the log through take() also empties it, so each check sees just what
 * happened since the one before. Times given to loop.advanceTo are absolute milliseconds, not
 * steps, so the gap between two taps is the difference between two calls.
 */
#include "platform/stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/event_loop.h"

namespace plat {
namespace {

// The switch has no default, so a compiler can warn when an enumerator is added without a name
// here.
const char* kindName(MouseEventType type) {
  switch (type) {
    case MouseEventType::Press:
      return "press";
    case MouseEventType::Release:
      return "release";
    case MouseEventType::Click:
      return "click";
    case MouseEventType::DoubleClick:
      return "double";
  }
  return "?";
}

// record and recordStage subscribe to what is listed here; a type left out would never show in a
// log, and the exact comparisons could not notice it.
constexpr MouseEventType kAllTypes[] = {MouseEventType::Press, MouseEventType::Release, MouseEventType::Click,
                                        MouseEventType::DoubleClick};

// The unique_ptr is empty once addChild has taken it, so the geometry is set through the reference
// addChild returns. That reference has the concrete type T and is good for as long as the tree, or
// whoever removes the object, keeps it alive.
template <class T>
T& place(Container& parent, std::unique_ptr<T> object, Rect r) {
  T& placed = parent.addChild(std::move(object));
  placed.setX(r.x);
  placed.setY(r.y);
  placed.setWidth(r.width);
  placed.setHeight(r.height);
  return placed;
}

Button& button(Container& parent, const std::string& name, Rect r) {
  return place(parent, std::make_unique<Button>(name), r);
}

// The size is left at 0 by 0: what can be hit inside a panel comes from its children.
Container& panel(Container& parent, const std::string& name, double x, double y) {
  return place(parent, std::make_unique<Container>(name), {x, y, 0, 0});
}

// The stage is built from loop and root from the stage, so these members must stay declared in
// this order.
struct PointerRig : ::testing::Test {
  EventLoop loop{10};  // a display frame every 100 ms
  Stage stage{loop, 800, 600};
  Container& root = stage.root();
  std::vector<std::string> log;

  // The name is captured by value because the listeners run long after this call has returned.
  void record(DisplayObject& object, const std::string& who) {
    for (MouseEventType type : kAllTypes)
      object.on(type, [this, who](MouseEvent& e) { log.push_back(who + ":" + kindName(e.type)); });
  }
  void recordStage() {
    for (MouseEventType type : kAllTypes)
      stage.onStage(type, [this](MouseEvent& e) { log.push_back(std::string("stage:") + kindName(e.type)); });
  }
  // Both calls use one point and no time passes between them, so a tap counts as a press that did
  // not move.
  void tap(double x, double y) {
    stage.pointerDown(x, y);
    stage.pointerUp(x, y);
  }
  std::vector<std::string> take() { return std::exchange(log, {}); }
};

using Log = std::vector<std::string>;

TEST_F(PointerRig, EventsBubbleFromTargetThroughAncestorsToStage) {
  Container& menu = panel(root, "menu", 100, 100);
  Button& ok = button(menu, "ok", {10, 10, 50, 20});
  record(ok, "ok");
  // A second listener on the same object runs after the first and before the event goes up to
  // menu.
  ok.on(MouseEventType::Press, [this](MouseEvent&) { log.push_back("ok:press again"); });
  record(menu, "menu");
  record(root, "root");
  recordStage();

  // The button covers x 110 to 160 and y 110 to 130 on the stage. The release goes all the way up
  // to the stage before the click starts at the button.
  tap(120, 115);
  EXPECT_EQ(take(), (Log{"ok:press", "ok:press again", "menu:press", "root:press", "stage:press",  //
                         "ok:release", "menu:release", "root:release", "stage:release",            //
                         "ok:click", "menu:click", "root:click", "stage:click"}));
}

TEST_F(PointerRig, EventCarriesTargetAndPointInEachListenersCoordinates) {
  Container& menu = panel(root, "menu", 100, 100);
  menu.setScaleX(2);
  menu.setScaleY(2);
  Button& ok = button(menu, "ok", {10, 10, 50, 20});
  std::vector<MouseEvent> seen;
  // Keeps a copy of the event, since currentTarget and the local point differ from one listener to
  // the next.
  auto keep = [&](MouseEvent& e) { seen.push_back(e); };
  ok.on(MouseEventType::Press, keep);
  menu.on(MouseEventType::Press, keep);
  stage.onStage(MouseEventType::Press, keep);

  // In menu the point is ((130 - 100) / 2, (140 - 100) / 2) = (15, 20); less the button's own
  // offset of 10, 10 it is (5, 10) in ok.
  stage.pointerDown(130, 140);
  ASSERT_EQ(seen.size(), 3u);
  for (const MouseEvent& e : seen) {
    EXPECT_EQ(e.target, &ok);
    EXPECT_EQ(e.stageX, 130);
    EXPECT_EQ(e.stageY, 140);
  }
  EXPECT_EQ(seen[0].currentTarget, &ok);
  EXPECT_EQ((Point{seen[0].localX, seen[0].localY}), (Point{5, 10}));
  EXPECT_EQ(seen[1].currentTarget, &menu);
  EXPECT_EQ((Point{seen[1].localX, seen[1].localY}), (Point{15, 20}));
  // For the stage's own listeners there is no current object, and the local point is the stage
  // point itself.
  EXPECT_EQ(seen[2].currentTarget, nullptr);
  EXPECT_EQ((Point{seen[2].localX, seen[2].localY}), (Point{130, 140}));
}

TEST_F(PointerRig, StageHearsEveryReleaseAndNoClickFollowsOneOffThePressedObject) {
  Button& ok = button(root, "ok", {0, 0, 100, 100});
  Button& other = button(root, "other", {200, 0, 100, 100});
  record(ok, "ok");
  record(other, "other");
  std::vector<DisplayObject*> releaseTargets;
  // The target is recorded even when null, which is how a release over nothing reaches the stage.
  stage.onStage(MouseEventType::Release, [&](MouseEvent& e) { releaseTargets.push_back(e.target); });

  stage.pointerDown(50, 50);
  stage.pointerUp(700, 500);  // over nothing
  stage.pointerDown(50, 50);
  stage.pointerUp(250, 50);  // over another object
  stage.pointerUp(700, 500);  // with no press before it
  // The pressed object hears neither release, as a release goes to what lies under the pointer at
  // that moment. The last one, over nothing, leaves no entry.
  EXPECT_EQ(take(), (Log{"ok:press", "ok:press", "other:release"}));
  EXPECT_EQ(releaseTargets, (std::vector<DisplayObject*>{nullptr, &other, nullptr}));
}

// Screens park objects beyond the stage's edges (x 1000, y 1500, x -500...);
// a pointer off the stage, as in a window's side bars, must not reach them.
TEST_F(PointerRig, PointsOffTheStageReachNoObjectButTheStageStillHearsReleases) {
  Button& parkedRight = button(root, "parkedRight", {1000, 200, 300, 100});
  Button& parkedLeft = button(root, "parkedLeft", {-500, 0, 400, 600});
  Button& parkedBelow = button(root, "parkedBelow", {0, 700, 800, 100});
  Button& edge = button(root, "edge", {0, 0, 800, 600});  // the whole stage, under the parked ones
  // Index 0 is the bottom of the pile. The edge button was added last and would otherwise lie over
  // the others.
  root.setChildIndex(&edge, 0);
  for (auto [object, who] : {std::pair<Button*, const char*>{&parkedRight, "right"}, {&parkedLeft, "left"},
                             {&parkedBelow, "below"}, {&edge, "edge"}})
    record(*object, who);
  recordStage();

  // The first three points fall inside a parked button, so geometry alone would hit it. The others
  // sit on or just past an edge: the stage takes x from 0 up to but not including 800, and y
  // likewise up to 600.
  for (Point off : {Point{1100, 232}, Point{-300, 300}, Point{400, 750}, Point{800, 0}, Point{0, 600},
                    Point{-0.5, 10}}) {
    SCOPED_TRACE(::testing::Message() << off.x << "," << off.y);
    EXPECT_EQ(stage.hitTest(off.x, off.y), nullptr);
    tap(off.x, off.y);
    EXPECT_EQ(take(), (Log{"stage:press", "stage:release"}));
  }
  EXPECT_EQ(stage.hitTest(0, 0), &edge);
  EXPECT_EQ(stage.hitTest(799.5, 599.5), &edge);

  // A drag that starts on the stage and ends off it still ends: the stage
  // hears the release, and no click follows.
  stage.pointerDown(10, 10);
  stage.pointerUp(1100, 232);
  EXPECT_EQ(take(), (Log{"edge:press", "stage:press", "stage:release"}));
}

TEST_F(PointerRig, ClickFollowsAReleaseOnThePressedObjectWhateverTheMovement) {
  Button& ok = button(root, "ok", {0, 0, 100, 100});
  record(ok, "ok");
  stage.pointerDown(10, 10);
  // The pointer leaves the button and comes back. Only the objects under the press and the release
  // decide the click, so the trip outside does not cancel it.
  stage.pointerMove(700, 500);
  stage.pointerMove(90, 90);
  stage.pointerUp(90, 90);
  EXPECT_EQ(take(), (Log{"ok:press", "ok:release", "ok:click"}));

  recordStage();
  tap(700, 500);  // over nothing: no click
  EXPECT_EQ(take(), (Log{"stage:press", "stage:release"}));
}

TEST_F(PointerRig, DoubleTapGivesClickThenDoubleClickAndAThirdTapStartsANewPair) {
  Button& label = button(root, "label", {0, 0, 100, 30});
  label.setDoubleClickEnabled(true);
  record(label, "label");
  tap(10, 10);
  // The second tap comes 200 ms after the first and gives a double click in place of a click, not
  // in addition to one.
  loop.advanceTo(200);
  tap(10, 10);
  EXPECT_EQ(take(), (Log{"label:press", "label:release", "label:click",  //
                         "label:press", "label:release", "label:double"}));
  // Just 100 ms after the second tap, but that one was used up by the double click, so this tap is
  // a first one again.
  loop.advanceTo(300);
  tap(10, 10);
  loop.advanceTo(400);
  tap(10, 10);
  EXPECT_EQ(take(), (Log{"label:press", "label:release", "label:click",  //
                         "label:press", "label:release", "label:double"}));
}

TEST(DoubleClick, SecondClickIsADoubleOnlyWithinTheWindowAndWhenOptedIn) {
  // Where double clicks are switched on: on the clicked label itself, on the row that holds it, or
  // nowhere.
  enum class OptIn { None, Target, Ancestor };
  struct Case {
    double gapMs;
    OptIn optIn;
    const char* second;
  };
  // The limit is inclusive: a gap of 500 ms still pairs and 501 does not. Switching it on for an
  // ancestor is enough.
  const Case cases[] = {
      {200, OptIn::Target, "double"},   {500, OptIn::Target, "double"}, {501, OptIn::Target, "click"},
      {200, OptIn::Ancestor, "double"}, {200, OptIn::None, "click"},
  };
  for (const Case& c : cases) {
    // A new loop and stage for each case start the time at 0, so advanceTo(gapMs) is the gap
    // itself and no earlier tap can pair with this case's first.
    EventLoop loop;
    Stage stage(loop, 800, 600);
    Container& row = panel(stage.root(), "row", 0, 0);
    Button& label = button(row, "label", {0, 0, 100, 30});
    if (c.optIn == OptIn::Target) label.setDoubleClickEnabled(true);
    if (c.optIn == OptIn::Ancestor) row.setDoubleClickEnabled(true);
    std::vector<std::string> kinds;
    for (MouseEventType type : {MouseEventType::Click, MouseEventType::DoubleClick})
      label.on(type, [&](MouseEvent& e) { kinds.push_back(kindName(e.type)); });

    stage.pointerDown(5, 5);
    stage.pointerUp(5, 5);
    loop.advanceTo(c.gapMs);
    stage.pointerDown(5, 5);
    stage.pointerUp(5, 5);
    EXPECT_EQ(kinds, (std::vector<std::string>{"click", c.second})) << c.gapMs << " ms, opt-in " << int(c.optIn);
  }
}

// Two drag strokes over one label are two clicks, never a double click;
// a press that moves within a few units is still a tap.
TEST(DoubleClick, OnlyPressesThatDidNotMovePair) {
  struct Case {
    double firstMove, secondMove;
    const char* second;
  };
  // A move of exactly stillSlop still counts as still. One moving stroke, first or second, is
  // enough to break the pair.
  const Case cases[] = {
      {0, 0, "double"}, {Stage::stillSlop, Stage::stillSlop, "double"}, {0, 20, "click"}, {20, 0, "click"},
      {20, 20, "click"},
  };
  for (const Case& c : cases) {
    EventLoop loop;
    Stage stage(loop, 800, 600);
    Button& label = button(stage.root(), "label", {0, 0, 100, 60});
    label.setDoubleClickEnabled(true);
    std::vector<std::string> kinds;
    for (MouseEventType type : {MouseEventType::Click, MouseEventType::DoubleClick})
      label.on(type, [&](MouseEvent& e) { kinds.push_back(kindName(e.type)); });
    // The longest listed stroke goes from y 10 to y 30, inside the label's height of 60, so press
    // and release share a target and each stroke gives a click of some kind.
    auto stroke = [&](double move) {
      stage.pointerDown(40, 10);
      stage.pointerMove(40, 10 + move / 2);
      stage.pointerMove(40, 10 + move);
      stage.pointerUp(40, 10 + move);
    };
    stroke(c.firstMove);
    loop.advanceTo(200);
    stroke(c.secondMove);
    EXPECT_EQ(kinds, (std::vector<std::string>{"click", c.second})) << c.firstMove << " then " << c.secondMove;
  }
}

TEST_F(PointerRig, ClicksOnTwoDifferentObjectsNeverPair) {
  Button& a = button(root, "a", {0, 0, 100, 30});
  Button& b = button(root, "b", {0, 40, 100, 30});
  a.setDoubleClickEnabled(true);
  b.setDoubleClickEnabled(true);
  record(a, "a");
  record(b, "b");
  // No time passes between these taps, so the gap cannot be what keeps them apart: the click on b
  // comes between the two on a.
  tap(10, 10);
  tap(10, 50);
  tap(10, 10);
  EXPECT_EQ(take(), (Log{"a:press", "a:release", "a:click", "b:press", "b:release", "b:click",  //
                         "a:press", "a:release", "a:click"}));
}

TEST_F(PointerRig, MaskClipsHitsToItsGlobalRectangleAndIsNeverHitItself) {
  Button& back = button(root, "back", {0, 0, 100, 300});
  Container& list = panel(root, "list", 0, 0);
  Button& row1 = button(list, "row1", {0, 0, 100, 50});
  Button& row2 = button(list, "row2", {0, 100, 100, 50});
  // The mask is a child of root, not of list, so scrolling the list does not carry it along.
  DisplayObject& mask = place(root, std::make_unique<DisplayObject>("mask"), {0, 0, 200, 80});
  list.setMask(&mask);

  EXPECT_EQ(stage.hitTest(50, 25), &row1);    // the mask lies on top but takes nothing
  // y 125 is below the mask's bottom edge at 80, so the touch falls through to the object behind.
  EXPECT_EQ(stage.hitTest(50, 125), &back);   // row2 is clipped away
  EXPECT_EQ(stage.hitTest(150, 25), nullptr);  // inside the mask, over nothing drawn
  // Now row1 covers y -80 to -30 and row2 covers y 20 to 70. At y 75 the point is inside the mask
  // but past row2, so back takes it.
  list.setY(-80);                              // scrolled: the mask stays put
  EXPECT_EQ(stage.hitTest(50, 25), &row2);
  EXPECT_EQ(stage.hitTest(50, 75), &back);
}

TEST_F(PointerRig, HiddenObjectsAndTheirChildrenTakeNoTouches) {
  Button& back = button(root, "back", {0, 0, 100, 100});
  Container& menu = panel(root, "menu", 0, 0);
  Button& item = button(menu, "item", {0, 0, 100, 100});
  Button& top = button(root, "top", {0, 0, 50, 50});
  top.setVisible(false);
  EXPECT_EQ(stage.hitTest(10, 10), &item);
  menu.setVisible(false);
  EXPECT_EQ(stage.hitTest(10, 10), &back);
  // visible() tells an object's own flag; it stays true although the hidden parent keeps the item
  // from being hit.
  EXPECT_TRUE(item.visible());
}

TEST_F(PointerRig, AnyVisibleCoverBlocksWhatLiesUnderIt) {
  Button& under = button(root, "under", {0, 0, 100, 100});
  record(under, "under");
  // Has no listener and no fill, yet takes the press. As a sibling of under, not its child, it
  // passes nothing on to it.
  DisplayObject& cover = place(root, std::make_unique<DisplayObject>("cover"), {0, 0, 800, 600});
  DisplayObject* pressed = nullptr;
  stage.onStage(MouseEventType::Press, [&](MouseEvent& e) { pressed = e.target; });
  tap(10, 10);
  EXPECT_EQ(pressed, &cover);
  EXPECT_TRUE(log.empty());
}

TEST_F(PointerRig, MouseDisabledObjectIsNeverTheTargetButItsChildrenAndParentCanBe) {
  Button& back = button(root, "back", {0, 0, 400, 400});
  // A card whose text label takes no touches of its own: the card gets them.
  Container& card = place(root, std::make_unique<Container>("card"), {0, 0, 0, 0});
  TextField& text = place(card, std::make_unique<TextField>("text"), {0, 0, 100, 20});
  text.setMouseEnabled(false);
  // A disabled overlay lets touches through but its buttons still take them.
  Container& overlay = place(root, std::make_unique<Container>("overlay"), {200, 0, 200, 200});
  overlay.setMouseEnabled(false);
  Button& inOverlay = button(overlay, "inOverlay", {0, 0, 50, 50});

  // The point lies on the text, which passes the touch up to its parent, although the card is 0 by
  // 0.
  EXPECT_EQ(stage.hitTest(10, 10), &card);
  EXPECT_EQ(stage.hitTest(210, 10), &inOverlay);
  // Inside the overlay's own rectangle but beside its button, so the touch goes on to what lies
  // below.
  EXPECT_EQ(stage.hitTest(300, 100), &back);
  EXPECT_EQ(stage.hitTest(150, 10), &back);  // the card has no area of its own
  EXPECT_EQ(stage.hitTest(500, 500), nullptr);
}

TEST_F(PointerRig, ListenersAddedDuringDispatchWaitAndRemovedOnesStopAtOnce) {
  Container& menu = panel(root, "menu", 0, 0);
  Button& ok = button(menu, "ok", {0, 0, 100, 100});
  // The id returned by on() is what off() needs to remove this listener later.
  ListenerId rootListener = root.on(MouseEventType::Press, [this](MouseEvent&) { log.push_back("root"); });
  bool first = true;
  ok.on(MouseEventType::Press, [&](MouseEvent&) {
    log.push_back("ok");
    // From the second press on, this listener just logs; otherwise each press would add another
    // set of late ones.
    if (!first) return;
    first = false;
    ok.on(MouseEventType::Press, [this](MouseEvent&) { log.push_back("late ok"); });
    menu.on(MouseEventType::Press, [this](MouseEvent&) { log.push_back("late menu"); });
    stage.onStage(MouseEventType::Press, [this](MouseEvent&) { log.push_back("late stage"); });
    // Root comes after ok on the way up, so its listener is gone before this same press gets
    // there.
    root.off(rootListener);
  });
  stage.pointerDown(10, 10);
  // The additions wait even on menu and the stage, which the event had not yet reached when they
  // were made.
  EXPECT_EQ(take(), (Log{"ok"}));
  stage.pointerDown(10, 10);
  EXPECT_EQ(take(), (Log{"ok", "late ok", "late menu", "late stage"}));
}

TEST_F(PointerRig, PathIsFixedBeforeListenersMoveOrHideObjects) {
  Container& menu = panel(root, "menu", 0, 0);
  Button& ok = button(menu, "ok", {0, 0, 100, 100});
  ok.on(MouseEventType::Press, [&](MouseEvent&) {
    log.push_back("ok");
    // removeChild hands back ownership and addChild takes it at once, so ok lives through its own
    // listener.
    root.addChild(menu.removeChild(&ok));  // out of the menu, straight to the root
    menu.setVisible(false);
  });
  menu.on(MouseEventType::Press, [this](MouseEvent&) { log.push_back("menu"); });
  root.on(MouseEventType::Press, [this](MouseEvent&) { log.push_back("root"); });
  stage.pointerDown(10, 10);
  // Menu still hears the press though it is hidden and no longer ok's parent, and root hears it
  // once, not again as the new parent.
  EXPECT_EQ(take(), (Log{"ok", "menu", "root"}));
  EXPECT_EQ(ok.parent(), &root);
}

TEST_F(PointerRig, ObjectDroppedDuringDispatchIsSkippedAndNeverClicked) {
  Container& menu = panel(root, "menu", 0, 0);
  Button& ok = button(menu, "ok", {0, 0, 100, 100});
  record(menu, "menu");
  // The pointer removeChild returns is dropped, which destroys ok while its own listener is
  // running.
  ok.on(MouseEventType::Press, [&](MouseEvent&) { menu.removeChild(&ok); });  // destroyed here
  ok.on(MouseEventType::Press, [this](MouseEvent&) { log.push_back("ok after drop"); });
  recordStage();
  tap(10, 10);
  // The press goes on to menu and the stage without ok's second listener. The release then finds
  // nothing at the point, so menu hears none and no click follows.
  EXPECT_EQ(take(), (Log{"menu:press", "stage:press", "stage:release"}));
}

TEST_F(PointerRig, ObjectsSeeThePointerInTheirOwnCoordinates) {
  Container& menu = panel(root, "menu", 100, 100);
  menu.setScaleX(2);
  menu.setScaleY(4);
  stage.pointerMove(130, 120);
  EXPECT_EQ(stage.mouseX(), 130);
  EXPECT_EQ(stage.mouseY(), 120);
  EXPECT_EQ(root.mouseY(), 120);
  // (130 - 100) / 2 = 15 across and (120 - 100) / 4 = 5 down: each axis is divided by its own
  // scale.
  EXPECT_EQ(menu.mouseX(), 15);
  EXPECT_EQ(menu.mouseY(), 5);
}

TEST_F(PointerRig, PlayingClipsAdvanceOneFramePerDisplayFrameBeforeFrameListeners) {
  Clip& clock = root.addChild(std::make_unique<Clip>("clock", 3));
  Clip& hidden = root.addChild(std::make_unique<Clip>("hidden", 3));
  hidden.setVisible(false);
  Clip& still = root.addChild(std::make_unique<Clip>("still", 3));
  // Never added to the tree, so play() alone does not make it advance.
  Clip offTree("off", 3);
  clock.addFrameScript(1, [this] { log.push_back("enter 1"); });
  loop.onFrame([&] { log.push_back(std::to_string(clock.currentFrame())); });
  clock.play();
  hidden.play();
  offTree.play();

  // Four frames take clock from 1 to 2, 3, 1 and 2. The script of frame 1 runs as the clip wraps
  // round, before the frame listener logs the number. The hidden clip makes the same four steps.
  loop.advanceTo(400);
  EXPECT_EQ(take(), (Log{"2", "3", "enter 1", "1", "2"}));
  EXPECT_EQ(hidden.currentFrame(), 2);
  EXPECT_EQ(still.currentFrame(), 1);
  EXPECT_EQ(offTree.currentFrame(), 1);
}

TEST_F(PointerRig, PlayingClipsMoveInTheTreesOrderWhateverOrderTheyStartedIn) {
  // This local hides the panel() helper for the rest of the test.
  Container& panel = root.addChild(std::make_unique<Container>("panel"));
  Clip& outer = panel.addChild(std::make_unique<Clip>("outer", 3));
  Clip& inner = outer.addChild(std::make_unique<Clip>("inner", 3));
  Clip& top = root.addChild(std::make_unique<Clip>("top", 3));
  for (Clip* clip : {&outer, &inner, &top})
    clip->addFrameScript(2, [this, clip] { log.push_back(clip->name()); });
  // Started in the reverse of tree order, so a list kept in starting order would give a different
  // log.
  top.play();
  inner.play();
  outer.play();
  loop.advanceTo(100);
  // A parent moves before its children, and siblings move from the bottom up.
  EXPECT_EQ(take(), (Log{"outer", "inner", "top"}));
  root.setChildIndex(&top, 0);  // now below the panel
  // Sends each clip back to frame 1, so that the next step enters frame 2 and runs its script
  // again.
  for (Clip* clip : {&outer, &inner, &top}) clip->gotoAndPlay(1);
  loop.advanceTo(200);
  EXPECT_EQ(take(), (Log{"top", "outer", "inner"}));
}

TEST_F(PointerRig, AClipStoppedRemovedOrGoneByAnEarlierClipsScriptDoesNotMove) {
  Clip& first = root.addChild(std::make_unique<Clip>("first", 3));
  Clip& stopped = root.addChild(std::make_unique<Clip>("stopped", 3));
  root.addChild(std::make_unique<Clip>("gone", 3));
  Clip& later = root.addChild(std::make_unique<Clip>("later", 3));
  // Runs during the first step, when first enters frame 2 and the clips after it have not yet had
  // their turn.
  first.addFrameScript(2, [&] {
    stopped.stop();
    root.removeChild(root.getChildByName("gone"));  // destroyed while it plays
    later.play();  // starts after this frame began: moves from the next one
  });
  for (Clip* clip : {&first, &stopped}) clip->play();
  // Looked up by name with no reference kept, because the script destroys this clip.
  static_cast<Clip*>(root.getChildByName("gone"))->play();
  loop.advanceTo(100);
  EXPECT_EQ(first.currentFrame(), 2);
  EXPECT_EQ(stopped.currentFrame(), 1);
  EXPECT_EQ(root.getChildByName("gone"), nullptr);
  EXPECT_EQ(later.currentFrame(), 1);
  loop.advanceTo(200);
  EXPECT_EQ(later.currentFrame(), 2);
  // The test now owns the clip. It was never stopped, but without a place in the tree it stays on
  // frame 2.
  std::unique_ptr<DisplayObject> taken = root.removeChild(&later);
  loop.advanceTo(300);
  EXPECT_EQ(static_cast<Clip*>(taken.get())->currentFrame(), 2);  // off the tree it keeps still
}

TEST(StageLifetime, FramesGoOnSafelyAfterTheStageIsGone) {
  // Declared outside the block so that it outlives the stage.
  EventLoop loop(10);
  {
    Stage stage(loop, 100, 100);
    stage.root().addChild(std::make_unique<Clip>("clip", 2)).play();
    loop.advanceTo(100);
  }
  // The frames at 200, 300, 400 and 500 ms run with the stage already destroyed; a frame callback
  // it left behind would reach into a dead object.
  loop.advanceTo(500);
  EXPECT_EQ(loop.frameCount(), 5u);
}

}  // namespace
}  // namespace plat
