// The fixture of the tests that play on after a picture has been lost: the game finds all the built assets but that
// one, and must warn of it exactly once.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <utility>

#include "support/AssetPath.h"
#include "support/Player.h"
#include "support/ScratchFolder.h"

namespace cookplay {

class LostPictureTest : public testing::Test {
 protected:
  explicit LostPictureTest(std::string picture) : lostPicture(std::move(picture)) {
    for (const auto& asset : std::filesystem::directory_iterator(builtAssetsPath())) {
      const std::filesystem::path name = asset.path().filename();
      if (name != lostPicture) std::filesystem::create_symlink(asset.path(), assets.path(name));
    }
    game.expectedWarnings = {lostPicture};
  }

  ~LostPictureTest() override {
    EXPECT_THAT(game.platform.warnings, testing::ElementsAre(testing::HasSubstr(lostPicture)));
  }

  // Where a sprite stands that would show the lost picture, though nothing can be seen there.
  static Point placeOf(const std::string& picture) { return Player::sprites(picture).at(0).box.centre(); }

  std::string lostPicture;
  ScratchFolder assets;  // Links to the others.
  Game game{1, assets.path()};
  Player player{game};
};

}  // namespace cookplay
