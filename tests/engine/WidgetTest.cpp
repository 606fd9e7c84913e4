/*
 * Plays with buttons, labels, progress bars and scroll views as a finger would, and checks what
 * they draw and which callbacks they call. Buttons write their callbacks into the fixture's notes,
 * while scroll views are judged by their content offset. Touches are in window units and offsets
 * in the view's own, so at scale 2 a finger's 200 units move the content by 100.
 */
#include "engine/Button.h"
#include "engine/EngineFixture.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "engine/ScrollView.h"

namespace cookplay {
namespace {

class WidgetTest : public EngineFixture {
 protected:
  Button* addButton(Node& parent, Point at) {
    auto* button = parent.add<Button>({.at = at}, "square.png");
    button->onPress = note("press");
    button->onRelease = note("click");
    button->onCancel = note("cancel");
    return button;
  }

  void tap(Point point) {
    down(point);
    up(point);
  }

  // Ten moves, one a frame. The finger stays down.
  void drag(Point from, Point offset) {
    down(from);
    // The finger moves at a steady pace and arrives exactly at from + offset, still in motion as
    // far as a scroll view can tell.
    for (int step = 1; step <= 10; ++step) move(from + offset * (step / 10.0));
  }
};

TEST_F(WidgetTest, ProgressBarShowsTheLeftOfItsPicture) {
  auto* bar = scene->add<ProgressBar>({.at = {100, 25}}, "wide.png");
  EXPECT_THAT(drawn(), IsEmpty());
  bar->run(progressFromTo(1s, 20, 130));
  pass(0.5s);
  EXPECT_THAT(drawn().at(0).corners[0], isNear({0, 0}));
  // Halfway from 20 to 130 is 75 percent, so 150 of the 200 units show, and the right quarter of
  // the picture is left out rather than squeezed in.
  EXPECT_THAT(drawn().at(0).corners[2], isNear({150, 50}));
  EXPECT_NEAR(drawn().at(0).part.right(), 0.75, 1e-6);
  pass(0.5s);
  // The tween goes to 130, but the bar stops at 100.
  EXPECT_EQ(bar->percent(), 100);
}

TEST_F(WidgetTest, LabelIsDrawnOnItsPositionUnlessItIsFlat) {
  auto* label = scene->add<Label>({.at = {40, 30}, .scale = 0}, "0", TextStyle{.size = 30});
  EXPECT_THAT(drawn<Text>(), IsEmpty());
  label->setScale(1);
  label->setText("57");
  EXPECT_EQ(*drawn<Text>().at(0).text, "57");
  EXPECT_THAT(drawn<Text>().at(0).transform.origin, isNear({40, 30}));
}

TEST_F(WidgetTest, ButtonClicksOnlyIfReleasedOnItAndSwallowsOnlyWhileShown) {
  scene->add<Listener>({}, notes, "behind", TouchClaim::Ignore);
  auto* group = scene->add<Node>({.at = {200, 200}});
  addButton(*group, {});
  // The button spans 150 to 250 both ways, so this is near its corner. That "behind" notes nothing
  // shows that the touch was swallowed.
  tap({240, 240});
  EXPECT_THAT(takeNotes(), ElementsAre("press", "click"));
  down({200, 200});
  up({300, 200});
  EXPECT_THAT(takeNotes(), ElementsAre("press", "cancel"));
  // Hiding the parent is enough to take the button out of the way of touches.
  group->setVisible(false);
  tap({200, 200});
  EXPECT_THAT(notes, ElementsAre("behind down 200"));
}

TEST_F(WidgetTest, ButtonWhosePictureIsLostCanStillBeTapped) {
  folder.write("flat.png", std::string(folder.read("square.png")).replace(16, 8, 8, '\0'));
  for (const std::string name : {"absent.png", "flat.png"}) {
    auto* const button = scene->add<Button>({.at = {200, 200}}, name);
    button->onRelease = note("click " + name);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(name)));
    tap({240, 160});
    tap({250, 200});
    // With no picture to give a size, a tap 40 units off the centre still clicks and one 50 units
    // off does not.
    EXPECT_THAT(takeNotes(), ElementsAre("click " + name));
    button->removeFromParent();
  }
}

// The view covers (100, 100) to (500, 300) of the window, at twice its own units.
class ScrollViewTest : public WidgetTest {
 protected:
  static constexpr Point middle{300, 200};

  double offset() const { return view->contentOffset().x; }

  // Content of 1200 in a view of 200 lets the offset run from 0 to 200 - 1200 = -1000.
  ScrollView* view = scene->add<ScrollView>({.at = {100, 100}, .scale = 2}, ScrollView::Direction::Horizontal,
                                            Size{200, 100}, Size{1200, 100});
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerAlongItsAxisAndStaysIfTheFingerRested) {
  drag(middle, {-200, 80});
  EXPECT_THAT(view->contentOffset(), isNear({-100, 0}));
  pass(0.4s);
  // The finger has rested for 0.4 s, so no speed is left to glide with. The place of the up does
  // not move the content either.
  up(middle);
  pass(1s);
  EXPECT_NEAR(offset(), -100, 1);
}

TEST_F(ScrollViewTest, FlickGlidesOnAndComesToRest) {
  drag(middle, {-200, 0});
  up(middle);
  pass(2s);
  const double rest = offset();
  // The finger alone accounts for -100; the rest is glide.
  EXPECT_LT(rest, -200);
  pass(1s);
  EXPECT_EQ(offset(), rest);
}

TEST_F(ScrollViewTest, EndsGiveOnlyWithBounceAndTheContentComesBackExactly) {
  for (const bool bounces : {true, false}) {
    view->setBounceEnabled(bounces);
    for (const auto& [end, pull] : {std::pair{0.0, 200.0}, {-1000.0, -200.0}}) {
      view->setContentOffset({end, 0});
      drag(middle, {pull, 0});
      // Moved in the direction of the pull makes the quotient positive. Without bounce the offset
      // stays at the end and it is zero.
      EXPECT_EQ((offset() - end) / pull > 0, bounces);
      up(middle);
      pass(1s);
      EXPECT_EQ(offset(), end);
    }
  }
}

TEST_F(ScrollViewTest, TimedScrollIsEvenAndYieldsToAFinger) {
  view->scrollTo(1s, view->farOffset());
  pass(0.25s);
  // A quarter of the way to -1000. The tap then stops the scroll for good.
  EXPECT_NEAR(offset(), -250, 1e-6);
  tap(middle);
  pass(1s);
  EXPECT_NEAR(offset(), -250, 1e-6);
}

TEST_F(ScrollViewTest, SwitchingTouchOffInMidDragLetsGoForThatTouch) {
  drag(middle, {-100, 0});
  view->setTouchEnabled(false);
  move({100, 200});
  view->setTouchEnabled(true);
  // Touch is on again, but this finger was let go and may not take hold anew. The offset stays at
  // the -50 it had before.
  move({50, 200});
  up({50, 200});
  pass(1s);
  EXPECT_NEAR(offset(), -50, 1e-6);
  drag(middle, {-100, 0});
  EXPECT_NEAR(offset(), -100, 1e-6);
}

TEST_F(ScrollViewTest, SwallowsTouchesInsideItUnlessToldNotTo) {
  scene->add<Listener>({.z = -1}, notes, "behind", TouchClaim::Ignore);
  tap(middle);
  // One unit beyond the right edge at 500, so the view has no claim to it.
  tap({501, 200});
  view->setSwallowsTouches(false);
  tap({302, 200});
  EXPECT_THAT(notes, ElementsAre("behind down 501", "behind down 302"));
}

TEST_F(ScrollViewTest, ButtonInsideTakesWobblyTapsButNotDragsOrTouchesWhereItIsClipped) {
  addButton(*view->content(), {190, 50});  // From x 380 to 580 in the window.
  EXPECT_EQ(drawn<Clip>().at(0).area, Rect::between({100, 100}, {500, 300}));
  // On the button but past the view's edge at 500, where it is clipped.
  tap({550, 200});
  EXPECT_THAT(notes, IsEmpty());

  drag({450, 200}, {-12, 5});
  up({438, 205});
  // Twelve units are still a wobble, and the button clicks although the content has moved a
  // little.
  EXPECT_THAT(takeNotes(), ElementsAre("press", "click"));

  drag({450, 200}, {-200, 0});
  // The wobble's 12 / 2 = 6 and this drag's 200 / 2 = 100 together. Now it is a drag, so the press
  // ends in a cancel.
  EXPECT_NEAR(offset(), -106, 1e-6);
  up({250, 200});
  EXPECT_THAT(notes, ElementsAre("press", "cancel"));
}

}  // namespace
}  // namespace cookplay
