/*
 * Drives the scene stack and watches which scene draws, gets input and moves on in time. Changes
 * are only asked for here and take effect at the end of a frame, so a test runs a frame before it
 * looks. Scenes are told apart by the name of the picture they show, which their listener uses in
 * its notes.
 */
#include "engine/EngineFixture.h"

namespace cookplay {
namespace {

class SceneTest : public EngineFixture {
 protected:
  // It shows the picture, and notes its input under the picture's name.
  std::unique_ptr<Scene> sceneShowing(const std::string& name) {
    auto made = std::make_unique<Scene>();
    made->add<Sprite>({}, name + ".png");
    made->add<Listener>({}, notes, name);
    return made;
  }

  // Belongs to the engine of the fixture's constructor, so it must not be used after startEngine()
  // or game.reset().
  SceneStack& scenes = game->scenes();
};

TEST_F(SceneTest, ChangeWaitsForTheEndOfTheFrameAndTheLastHolds) {
  scenes.push(sceneShowing("square"));
  scenes.replace(sceneShowing("wide"));
  EXPECT_EQ(scenes.running(), scene);
  frame();
  // The push was still waiting when the replace came, and is dropped: one scene, not two.
  EXPECT_EQ(scenes.count(), 1);
  EXPECT_EQ(drawn().at(0).picture->name, "wide.png");
}

TEST_F(SceneTest, CoveredSceneLosesItsTouchIsFrozenAndGoesOnWhenUncovered) {
  scene->add<Listener>({}, notes, "below");
  down({1, 0});
  scene->run(wait(0.2s), note("action"));
  scenes.push(sceneShowing("square"));
  pass(1s);
  up({2, 0});
  down({3, 0});
  // Being covered ends the touch at its last place, x 1, so the real up at 2 reaches nobody.
  EXPECT_THAT(takeNotes(), ElementsAre("below down 1", "below up 1", "square down 3"));

  scenes.pop();
  pass(0.1s);
  up({4, 0});
  // The up at 4 belongs to a touch of the scene that has gone. The wait of 0.2 s goes on from
  // where it froze, so the action is not due yet.
  EXPECT_THAT(notes, IsEmpty());
  pass(0.2s);
  EXPECT_THAT(notes, ElementsAre("action"));
}

TEST_F(SceneTest, FadeGoesThroughBlackWithoutInputAndFreezesTheOldScene) {
  scene->add<Sprite>({}, "square.png")->run(wait(0.1s), note("old action"));
  scenes.fadeTo(1s, sceneShowing("wide"));
  frame();
  pass(0.25s);
  EXPECT_EQ(drawn().at(0).picture->name, "square.png");
  // The first half second darkens, so after 0.25 s the black quad over the old scene is half
  // opaque.
  EXPECT_NEAR(drawn().at(1).color.alpha, opaque / 2.0, 1);
  pass(0.5s);
  EXPECT_EQ(drawn().at(0).picture->name, "wide.png");
  game->releaseKey(Key::Back);
  down({1, 0});
  pass(0.25s);
  up({1, 0});
  // The black quad is gone with the end of the fade. The key and the touch from during it leave no
  // notes.
  EXPECT_EQ(drawn().size(), 1);
  down({2, 0});
  EXPECT_THAT(notes, ElementsAre("wide down 2"));
}

TEST_F(SceneTest, LongFrameIsCutShortAndLoadingCostsNoTime) {
  auto next = std::make_unique<Scene>();
  auto* clock = next->add<Node>({});
  clock->run(moveBy(10s, {10, 0}));
  scenes.replace(std::move(next));
  frame(5s);
  frame(5s);
  // The clock moves 1 unit a second. The first long frame ends with the change of scene, and the
  // new scene's first frame counts as one ordinary frame, however long it took.
  EXPECT_THAT(clock->position(), isNear({frameTime.count(), 0}));
  frame(5s);
  frame(-5s);
  // A later long frame is cut to 0.1 s, and a negative one counts as nothing.
  EXPECT_THAT(clock->position(), isNear({frameTime.count() + 0.1, 0}));
}

TEST_F(SceneTest, PictureIsReleasedOnceNoSceneUsesIt) {
  // A weak pointer watches the picture without keeping it alive.
  const auto watch = [this](std::string_view name) { return std::weak_ptr(game->pictures().get(name)); };
  scene->add<Sprite>({}, "square.png");
  const auto square = watch("square.png");
  const auto wide = watch("wide.png");
  scenes.push(sceneShowing("wide"));
  frame();
  EXPECT_FALSE(square.expired()) << "a covered scene keeps its pictures";
  scenes.pop();
  frame();
  EXPECT_TRUE(wide.expired());
  scenes.fadeTo(0.5s, std::make_unique<Scene>());
  pass(0.6s);
  EXPECT_TRUE(square.expired());
}

TEST_F(SceneTest, NodeMayUseTheEngineWhileTheGameShutsDown) {
  struct Diary final : Node {
    ~Diary() override { engine().store().set("closed", true); }
  };
  scene->add<Diary>({});
  game.reset();
  // The store must outlive the scenes and be saved after them for this entry to arrive.
  EXPECT_TRUE(platform.saved.contains("closed"));
}

}  // namespace
}  // namespace cookplay
