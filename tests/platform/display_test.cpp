/*
 * Tests the display tree: objects with position, scale, colour and mask, containers that own their
 * children in z-order, clips with numbered frames and scripts, and text fields. addChild takes
 * ownership and returns a reference, which the tests use for as long as the child lives. Visible
 * changes also move on a shared revision counter, by which it can be told that something needs
 * drawing again.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {
namespace {

TEST(DisplayObject, PositionsAndSizesReadBackExactlyAsSet) {
  // Off-stage spots and sums that are not exact in binary must not be rounded.
  for (double v : {0.1 + 0.2, -1500.0, 5000.0, -0.0, 1e-9, 123456.789}) {
    DisplayObject o;
    o.setX(v);
    o.setY(v);
    o.setWidth(v);
    o.setHeight(v);
    o.setScaleX(v);
    o.setScaleY(v);
    // The comparison is exact, so 0.1 + 0.2 must come back to the last bit. -0.0 would also match
    // 0.0.
    EXPECT_EQ(o.x(), v);
    EXPECT_EQ(o.y(), v);
    EXPECT_EQ(o.width(), v);
    EXPECT_EQ(o.height(), v);
    EXPECT_EQ(o.scaleX(), v);
    EXPECT_EQ(o.scaleY(), v);
  }
}

TEST(DisplayObject, StartsVisibleUnscaledPlainAndMouseEnabled) {
  DisplayObject o("name");
  EXPECT_EQ(o.name(), "name");
  EXPECT_EQ(o.scaleX(), 1.0);
  EXPECT_EQ(o.scaleY(), 1.0);
  EXPECT_TRUE(o.visible());
  EXPECT_TRUE(o.mouseEnabled());
  EXPECT_FALSE(o.doubleClickEnabled());
  EXPECT_EQ(o.colorTransform(), (ColorTransform{1, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(o.parent(), nullptr);
  EXPECT_EQ(o.mask(), nullptr);
}

TEST(DisplayObject, ColorTransformIsACopyInAndACopyOut) {
  DisplayObject o;
  ColorTransform dim = o.colorTransform();
  dim.redMultiplier = dim.greenMultiplier = dim.blueMultiplier = dim.alphaMultiplier = 0.8;
  EXPECT_EQ(o.colorTransform(), ColorTransform{});  // editing the copy leaves the object alone
  o.setColorTransform(dim);
  // Set after the hand-over, this offset must not show up in the object, which still reads 0
  // there.
  dim.alphaOffset = 10;
  EXPECT_EQ(o.colorTransform(), (ColorTransform{0.8, 0.8, 0.8, 0.8, 0, 0, 0, 0}));
}

TEST(DisplayObject, NestedTranslationAndScaleMapBothWays) {
  Container outer;
  outer.setX(100);
  outer.setY(50);
  outer.setScaleX(2);
  outer.setScaleY(3);
  auto& inner = outer.addChild(std::make_unique<DisplayObject>());
  inner.setX(10);
  inner.setY(20);
  inner.setScaleX(0.5);
  inner.setScaleY(-1);
  // Width and height are in the object's own units, before any scale. Local y from 0 to 10 lands
  // on 50 + 3 * 20 = 110 up to 50 + 3 * 10 = 80, so the global top is 80 and the height 30.
  inner.setWidth(40);
  inner.setHeight(10);

  // The inner transform applies first, then the outer: x is 100 + 2 * (10 + 0.5 * 4) = 124 and y
  // is 50 + 3 * (20 - 6) = 92.
  EXPECT_EQ(inner.localToGlobal({4, 6}), (Point{124, 92}));
  EXPECT_EQ(inner.globalToLocal({124, 92}), (Point{4, 6}));
  // Scaled by 1 x 3 overall and mirrored upward by the negative scale.
  EXPECT_EQ(inner.globalBounds(), (Rect{120, 80, 40, 30}));
}

TEST(Container, BoundsUniteOwnContentAndChildrenButNotMasks) {
  Container panel;
  panel.setX(10);
  auto& a = panel.addChild(std::make_unique<DisplayObject>());
  a.setWidth(20);
  a.setHeight(20);
  auto& b = panel.addChild(std::make_unique<DisplayObject>());
  b.setX(50);
  b.setY(30);
  b.setWidth(10);
  b.setHeight(10);
  auto& mask = panel.addChild(std::make_unique<DisplayObject>());
  mask.setWidth(1000);
  mask.setHeight(1000);
  // Being a mask takes the 1000 x 1000 object out of the bounds. What remains reaches from 0 to 60
  // across and 0 to 40 down, moved right by the panel's 10.
  a.setMask(&mask);
  EXPECT_EQ(panel.globalBounds(), (Rect{10, 0, 60, 40}));
}

TEST(Container, KeepsChildrenInZOrderAndHandsBackOwnershipOnRemoval) {
  Container c;
  auto& a = c.addChild(std::make_unique<DisplayObject>("a"));
  auto& b = c.addChild(std::make_unique<DisplayObject>("b"));
  auto& front = c.addChildAt(std::make_unique<DisplayObject>("front"), 0);
  // Lists the children from index 0, the bottom of the z-order, up to the top.
  auto names = [&] {
    std::string s;
    for (std::size_t i = 0; i < c.numChildren(); ++i) s += c.childAt(i)->name() + " ";
    return s;
  };
  EXPECT_EQ(names(), "front a b ");
  EXPECT_EQ(a.parent(), &c);

  c.setChildIndex(&front, 99);  // past the end: on top
  EXPECT_EQ(names(), "a b front ");
  // The child is taken out and put in at the new place, so the others keep their order among
  // themselves.
  c.setChildIndex(&b, 0);
  EXPECT_EQ(names(), "b a front ");
  EXPECT_EQ(c.childAt(3), nullptr);
  EXPECT_EQ(c.getChildIndex(&a), 1u);

  // The child lives on in the returned pointer, which is why the reference a can still be asked
  // for its parent.
  std::unique_ptr<DisplayObject> taken = c.removeChild(&a);
  ASSERT_EQ(taken.get(), &a);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(names(), "b front ");
  DisplayObject stranger;
  EXPECT_EQ(c.removeChild(&stranger), nullptr);
  // A child that is not found is reported as the count, one past the last valid index, so callers
  // must compare before using the result.
  EXPECT_EQ(c.getChildIndex(&stranger), c.numChildren());
  EXPECT_EQ(c.numChildren(), 2u);
}

TEST(Container, LookupByNameSeesOnlyDirectChildrenOfTheAskedKind) {
  // Two messages each with their own "texto01": each finds its own.
  Container root;
  auto& first = root.addChild(std::make_unique<Container>("Mensaje01"));
  auto& second = root.addChild(std::make_unique<Container>("Mensaje02"));
  auto& text1 = first.addChild(std::make_unique<TextField>("texto01"));
  auto& text2 = second.addChild(std::make_unique<TextField>("texto01"));
  first.addChild(std::make_unique<Button>("ok"));

  EXPECT_EQ(first.child<TextField>("texto01"), &text1);
  EXPECT_EQ(second.child<TextField>("texto01"), &text2);
  EXPECT_EQ(root.getChildByName("texto01"), nullptr);  // a grandchild
  EXPECT_EQ(root.child<Container>("Mensaje02"), &second);
  // Name and type must both match. A wrong type gives null just as a missing name does.
  EXPECT_EQ(first.child<TextField>("ok"), nullptr);  // a button, not a text
  EXPECT_NE(first.child<Button>("ok"), nullptr);
  EXPECT_EQ(first.child<Button>("missing"), nullptr);
}

TEST(DisplayObject, AMaskClipsOneObjectAtATimeAndIsForgottenWhenGone) {
  Container root;
  auto& list = root.addChild(std::make_unique<Container>());
  auto& other = root.addChild(std::make_unique<Container>());
  auto& mask = root.addChild(std::make_unique<DisplayObject>());
  list.setMask(&mask);
  EXPECT_EQ(list.mask(), &mask);
  EXPECT_TRUE(mask.isMask());

  // Handing the mask to a second object must also clear the first one's pointer, or two objects
  // would claim the same mask.
  other.setMask(&mask);
  EXPECT_EQ(list.mask(), nullptr);
  EXPECT_EQ(other.mask(), &mask);

  other.setMask(nullptr);
  EXPECT_FALSE(mask.isMask());

  list.setMask(&mask);
  // The returned owner is thrown away, so the mask dies within this statement and its reference
  // may not be used again. The list must have let go of it by then, or it would keep a dangling
  // pointer.
  root.removeChild(&mask);  // dropped: destroyed
  EXPECT_EQ(list.mask(), nullptr);
}

TEST(Clip, StartsStoppedOnFrameOneAndClampsFrameNumbers) {
  Clip clip("clip", 5);
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_EQ(clip.totalFrames(), 5);
  EXPECT_FALSE(clip.isPlaying());
  struct Case {
    int asked, shown;
  };
  // Frames count from 1, so 0 and -4 land on 1, while 6 and 1000 land on the last frame, 5.
  for (Case c : {Case{3, 3}, Case{0, 1}, Case{-4, 1}, Case{5, 5}, Case{6, 5}, Case{1000, 5}}) {
    clip.gotoAndStop(c.asked);
    EXPECT_EQ(clip.currentFrame(), c.shown) << c.asked;
  }
  // Even a clip made with no frames has one, so the current frame always lies in range.
  EXPECT_EQ(Clip("empty", 0).totalFrames(), 1);
}

TEST(Clip, NextAndPrevStopAndStayAtTheEnds) {
  Clip clip("pages", 3);
  clip.play();
  clip.nextFrame();
  EXPECT_FALSE(clip.isPlaying());
  EXPECT_EQ(clip.currentFrame(), 2);
  clip.nextFrame();
  // The clip is already on frame 3 of 3, so this step changes nothing rather than wrapping round
  // to 1.
  clip.nextFrame();
  EXPECT_EQ(clip.currentFrame(), 3);
  clip.gotoAndPlay(2);
  EXPECT_TRUE(clip.isPlaying());
  clip.prevFrame();
  clip.prevFrame();
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_FALSE(clip.isPlaying());
}

TEST(Clip, FrameScriptRunsEachTimeThePlayheadEntersItsFrame) {
  Clip clip("clip", 3);
  std::vector<std::string> log;
  clip.addFrameScript(1, [&] { log.push_back("one@" + std::to_string(clip.currentFrame())); });
  clip.addFrameScript(2, [&] { log.push_back("two"); });
  clip.gotoAndStop(1);  // already there: no entry
  clip.gotoAndStop(2);
  clip.gotoAndPlay(2);  // stays: no entry
  clip.nextFrame();
  clip.prevFrame();
  clip.gotoAndStop(1);
  // The entries come from the moves 1 to 2, 3 to 2 and 2 to 1. The text "one@1" shows that the
  // current frame is already the new one when its script runs.
  EXPECT_EQ(log, (std::vector<std::string>{"two", "two", "one@1"}));

  clip.addFrameScript(2, [&] { log.push_back("new two"); });  // replaces the old one
  clip.nextFrame();
  EXPECT_EQ(log.back(), "new two");
}

TEST(Clip, FrameScriptMayMoveThePlayheadOnAtOnce) {
  Clip clip("clip", 4);
  // The script runs inside nextFrame() and moves the playhead itself. nextFrame() must not put
  // frame 2 back once the script returns.
  clip.addFrameScript(2, [&] { clip.gotoAndStop(4); });
  clip.nextFrame();
  EXPECT_EQ(clip.currentFrame(), 4);
}

TEST(DisplayRevision, MovesOnAtEveryVisibleChangeAndOnlyThen) {
  Container root("root");
  auto& clip = root.addChild(std::make_unique<Clip>("clip", 3));
  auto& field = root.addChild(std::make_unique<TextField>("field"));
  auto& button = root.addChild(std::make_unique<Button>("button"));
  auto& mask = root.addChild(std::make_unique<DisplayObject>("mask"));
  struct Change {
    const char* what;
    std::function<void()> make;
    bool again = true;  // made twice, the second time shows nothing new
  };
  // The changes share one tree and run from top to bottom, so their order matters: removing the
  // button destroys it, which has to come after its label is set.
  const std::vector<Change> changes{
      {"x", [&] { field.setX(3); }},
      {"y", [&] { field.setY(3); }},
      {"width", [&] { field.setWidth(3); }},
      {"height", [&] { field.setHeight(3); }},
      {"scale x", [&] { field.setScaleX(2); }},
      {"scale y", [&] { field.setScaleY(2); }},
      {"visibility", [&] { field.setVisible(false); }},
      {"colour", [&] { field.setColorTransform({.alphaMultiplier = 0.5}); }},
      {"fill", [&] { field.setFill(0xFF0000FF); }},
      {"text", [&] { field.setText("hola"); }},
      {"font size", [&] { field.setFontSize(30); }},
      {"text colour", [&] { field.setTextColor(0x000000FF); }},
      {"label", [&] { button.setLabel("play"); }},
      {"mask", [&] { clip.setMask(&mask); }},
      {"frame", [&] { clip.gotoAndStop(2); }},
      {"z-order", [&] { root.setChildIndex(&clip, 9); }, false},
      {"added", [&] { clip.addChild(std::make_unique<DisplayObject>("child")); }, false},
      {"removed", [&] { root.removeChild(&button); }, false},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const std::uint64_t before = displayRevision();
    c.make();
    // Only a difference is asked for, so one change may move the counter by more than one.
    EXPECT_NE(displayRevision(), before);
    // Some changes cannot simply be repeated: a second add brings in another child, and a second
    // removal would use the destroyed button.
    if (!c.again) continue;
    const std::uint64_t after = displayRevision();
    c.make();
    EXPECT_EQ(displayRevision(), after);
  }
}

TEST(TextField, KeepsTextByteExactAndSplitsLinesAtEveryBreak) {
  TextField field("texto");
  const std::string typed = "Soleá\rcompás\n¡Olé!\r\n";
  field.setText(typed);
  EXPECT_EQ(field.text(), typed);

  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // "\r\n" is one break but "\n\r" is two, with an empty line between them. There is always one
  // line more than there are breaks, so empty text gives one empty line and a break at the end
  // opens another.
  const std::vector<Case> cases = {
      {"", {""}},
      {"one", {"one"}},
      {"a\nb", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\n", {"a", ""}},
      {"\r\r", {"", "", ""}},
      {typed, {"Soleá", "compás", "¡Olé!", ""}},
  };
  for (const Case& c : cases) {
    field.setText(c.text);
    EXPECT_EQ(field.lines(), c.lines) << c.text;
  }
}

}  // namespace
}  // namespace plat
