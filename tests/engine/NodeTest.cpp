/*
 * Checks the geometry of nodes, the order in which they draw and what happens when the tree
 * changes while a frame runs. Expected places are worked out by hand from the two test pictures,
 * 100 x 100 and 200 x 50, which lie centred on their position unless an anchor says otherwise.
 * Positive rotation is clockwise.
 */
#include "engine/EngineFixture.h"

namespace cookplay {
namespace {

using NodeTest = EngineFixture;

TEST_F(NodeTest, ChildCountsFromItsParentsLowerLeftAndTakesOnItsTransform) {
  auto* parent = scene->add<Sprite>({.at = {300, 200}}, "wide.png");
  auto* child = parent->add<Node>({.at = {200, 25}});  // The middle of the right edge.
  // The parent's lower left is (300 - 100, 200 - 25) = (200, 175), and the child's (200, 25) is
  // added to that.
  EXPECT_THAT(child->toWorld().origin, isNear({400, 200}));

  parent->setScale(2);
  parent->setRotation(90);
  // The child is 100 to the right of the centre. Doubled that is 200, and a quarter turn clockwise
  // points it straight down from (300, 200).
  EXPECT_THAT(child->toWorld().origin, isNear({300, 0})) << "clockwise";
  EXPECT_THAT(parent->fromWorld({300, 0}), isNear({200, 25}));
}

TEST_F(NodeTest, LayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
  auto* layer = scene->add<Layer>({.at = {10, 20}});
  EXPECT_EQ(layer->box(), (Rect{{10, 20}, {1024, 768}}));
  layer->setScale(0.5);
  // The centre stays at (10 + 512, 20 + 384) = (522, 404) while the size halves. With the anchor
  // in the corner, the corner stays instead.
  EXPECT_EQ(layer->box(), Rect::around({522, 404}, {512, 384}));
  layer->setAnchor({0, 0});
  EXPECT_EQ(layer->box(), (Rect{{10, 20}, {512, 384}}));
}

TEST_F(NodeTest, BoxEnclosesTheNodeAloneHoweverItIsPlaced) {
  const struct {
    const char* name;
    Placement placement;
    Point lowerLeft;
    Point upperRight;
  } cases[] = {
      {"unseen", {.opacity = transparent, .visible = false}, {-100, -25}, {100, 25}},
      {"anchored", {.anchor = Point{0, 1}}, {0, -50}, {200, 0}},
      {"mirrored", {.scale = Scale{-1, 2}, .anchor = Point{0, 0}}, {-200, 0}, {0, 100}},
      {"turned", {.rotation = 450, .anchor = Point{0, 0}}, {0, -200}, {50, 0}},
      {"sheared", {.rotation = {30, 0}, .anchor = Point{0, 0}}, {0, 0}, {225, 43.30127}},
  };
  // 450 degrees count as 90, so the width of 200 points down. A rotation of 30 on one axis alone
  // leans the height over by 50 * sin 30 = 25 and leaves 50 * cos 30 = 43.30 of it, while the
  // width stays level.
  for (const auto& [name, placement, lowerLeft, upperRight] : cases) {
    auto* sprite = scene->add<Sprite>(placement, "wide.png");
    // Far outside on purpose: a box that took in its children would reach out to it.
    sprite->add<Sprite>({.at = {900, 900}}, "square.png");
    EXPECT_THAT(sprite->box().origin, isNear(lowerLeft)) << name;
    EXPECT_THAT((Point{sprite->box().right(), sprite->box().top()}), isNear(upperRight)) << name;
  }
}

TEST_F(NodeTest, TouchingBoxesIntersectAndAnEmptyOneIsHitButNotPressed) {
  const Rect box = scene->add<Sprite>({}, "square.png")->box();
  // The square spans -50 to 50, so these boxes share a single point, and that counts.
  EXPECT_TRUE(box.intersects({{50, 50}, {10, 10}}));
  EXPECT_FALSE(box.intersects({{50.01, 50}, {10, 10}}));

  const Rect empty = scene->add<Sprite>({.at = {5, 5}, .scale = 0}, "square.png")->box();
  EXPECT_TRUE(box.intersects(empty));
  // Its own position is not inside it, so nothing can press a node scaled to zero.
  EXPECT_FALSE(empty.contains({5, 5}));
}

TEST_F(NodeTest, ChildrenDrawByZThenInTheOrderAdded) {
  // Each is known by its opacity, which therefore must not reach the children.
  auto* parent = scene->add<Sprite>({.opacity = 10}, "square.png");
  auto* first = parent->add<Sprite>({.z = 2, .opacity = 1}, "square.png");
  parent->add<Sprite>({.opacity = 2}, "square.png");
  parent->add<Sprite>({.z = -1, .opacity = 3}, "square.png");
  const auto order = [this] {
    std::vector<int> opacities;
    for (const Quad& quad : drawn()) opacities.push_back(quad.color.alpha);
    return opacities;
  };
  // A child with negative z draws before its parent, the others after it.
  EXPECT_THAT(order(), ElementsAre(3, 10, 2, 1));
  first->setZ(0);
  // With z equal, the order of adding decides, and not the later call to setZ.
  EXPECT_THAT(order(), ElementsAre(3, 10, 1, 2));
  parent->setOpacity(transparent);
  // A transparent node drops out alone, but an invisible one takes its children with it.
  EXPECT_THAT(order(), ElementsAre(3, 1, 2));
  parent->setVisible(false);
  EXPECT_THAT(order(), IsEmpty());
}

TEST_F(NodeTest, RemovedNodeLivesOutTheFrameButDoesNothingMore) {
  auto* parent = scene->add<Node>({});
  auto* child = parent->add<Listener>({}, notes, "child");
  auto token = std::make_shared<int>();
  const std::weak_ptr<int> childLives = token;
  // The closure now holds the only strong pointer, so the weak one tells when the child is
  // destroyed.
  child->onDown = [token = std::move(token)] {};
  child->run(wait(0.05s), note("action"));
  child->schedule(0.05s, note("schedule"));

  // Added last, the remover is topmost and gets the touch before the child, which must then get
  // none.
  scene->add<Listener>({}, notes, "remover")->onDown = [&] {
    parent->removeFromParent();
    parent->removeFromParent();
    child->run(note("late action"));
    // Removed, but still alive, since code further up the call stack may be using it. It goes by
    // the end of the frame.
    EXPECT_FALSE(childLives.expired());
  };
  down({1, 1});
  EXPECT_TRUE(childLives.expired());
  pass(0.1s);
  EXPECT_THAT(notes, ElementsAre("remover down 1"));
}

TEST_F(NodeTest, UpdateMayChangeTheTree) {
  struct Seedpod final : Node {
    void update(Seconds) override {
      // Twenty additions and a removal change the very list of children that is being updated.
      // Three pods make 60 sprites.
      for (int seed = 0; seed < 20; ++seed) parent()->add<Sprite>({}, "square.png");
      removeFromParent();
    }
  };
  for (int pod = 0; pod < 3; ++pod) scene->add<Seedpod>({});
  frame();
  EXPECT_EQ(drawn().size(), 60);
}

}  // namespace
}  // namespace cookplay
