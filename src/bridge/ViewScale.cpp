/*
 * Looks after the music and the banner's room at once and then every second, with the layer's own
 * vertical scale as the only record that room has been made.
 */
#include "bridge/ViewScale.h"

#include "bridge/Promora.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "state/SharedState.h"
#include "state/Sounds.h"
#include "state/Volumes.h"

namespace cookplay {
namespace {

constexpr Volumes dishVolumes{.music = 0.1, .effects = 1.2};
constexpr Point bottomCentre{0.5, 0};

void keepMusicPlaying() {
  if (engine().audio().isMusicPlaying()) return;
  engine().audio().playMusic(backgroundMusic);
  // Set only when the music has to be started, so volumes changed while it plays are left alone.
  setVolumes(dishVolumes);
}

void makeRoomForBanner(Node& layer) {
  const Scale scale = layer.scale();
  // Any other scale means that the layer is already squeezed, and a second pass would shrink it
  // further.
  if (scale.y != 1) return;
  layer.setAnchor(bottomCentre);
  if (const int banner = Promora::getBannerHeight(); banner != 0) {
    layer.setScale({scale.x, scale.y - banner / state().Device_Resosultion_Height});
  }
}

}  // namespace

void viewScale(Node& layer) {
  GetBannerHeight(layer);
  layer.run(forever(wait(1s), GetBannerHeight));
}

void GetBannerHeight(Node& layer) {
  keepMusicPlaying();
  makeRoomForBanner(layer);
}

}  // namespace cookplay
