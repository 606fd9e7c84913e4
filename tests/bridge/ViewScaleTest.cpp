/*
 * Checks the helper that watches for a banner, squeezes a layer to make room for it and sees that
 * music is playing. Time is moved by advancing the scene, which never has to become the running
 * one.
 */
#include "bridge/ViewScale.h"

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "engine/Engine.h"
#include "support/HeadlessPlatform.h"

namespace cookplay {
namespace {

struct ViewScale : testing::Test {
  ViewScale() {
    state().Device_Resosultion_Height = 720;
    scene = Scene::of<Layer>();
  }

  HeadlessPlatform platform;
  Engine engine{platform.services(), 1};
  GameApp app;
  std::unique_ptr<Scene> scene;
};

TEST_F(ViewScale, SqueezesOnceAtTheFirstCheckThatSeesABanner) {
  Node& layer = *scene->layer();
  viewScale(layer);
  // The check for a banner must outlive the removal of the layer's schedules.
  layer.unscheduleAll();
  scene->advance(2.5s);
  platform.answer("bannerHeight", "90");
  scene->advance(0.4s);
  EXPECT_EQ(layer.scale(), Scale(1));

  // A banner of 90 on a window 720 high takes one eighth, which leaves 672 of 768.
  const Rect squeezed{{0, 0}, {1024, 672}};
  scene->advance(0.1s);
  EXPECT_EQ(layer.box(), squeezed);

  platform.answer("bannerHeight", "200");
  scene->advance(3s);
  EXPECT_EQ(layer.box(), squeezed);
}

TEST_F(ViewScale, StartsTheMusicOnlyIfNoneIsPlaying) {
  viewScale(*scene->layer());
  EXPECT_EQ(platform.musicVolume, 0.1);
  EXPECT_EQ(platform.effectsVolume, 1);

  // Louder volumes reveal a restart: the later checks must neither play the music again nor set it
  // back to 0.1.
  setVolumes(menuVolumes);
  scene->advance(3s);
  EXPECT_EQ(platform.count("music bgsound.mp3"), 1);
  EXPECT_EQ(platform.musicVolume, 0.6);
}

TEST_F(ViewScale, StartsTheMusicOfAMutedGameInSilence) {
  toggleSound();
  viewScale(*scene->layer());
  EXPECT_EQ(platform.count("music bgsound.mp3"), 1);
  EXPECT_EQ(platform.musicVolume, 0);
  EXPECT_EQ(platform.effectsVolume, 0);
}

}  // namespace
}  // namespace cookplay
