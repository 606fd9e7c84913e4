/*
 * Runs one chain of actions from construction: a wait, a bounce to full size, two hops with sound,
 * then an endless shimmer. To exchange the picture, call `vanish`, then `setLevel`, then
 * `reappear`, which starts the shimmer alone, without the entrance.
 */
#include "screens/legacy/LevelHeading.h"

#include <cstdint>

#include "engine/AssetFolder.h"
#include "engine/Engine.h"
#include "engine/Tweens.h"
#include "state/Layout.h"
#include "state/Sounds.h"

namespace cookplay {
namespace {

constexpr std::string_view jumpSound = "JumpSound_1.mp3";

std::string headingPicture(int level) { return numbered("level_heading_%d.png", level); }

Color randomColor(int brightest) {
  const auto channel = [brightest] {
    return static_cast<std::uint8_t>(engine().decorationRandom().integer(0, brightest));
  };
  return {channel(), channel(), channel()};
}

Action shimmer() {
  // Both colours are drawn once per call, so the endless loop swings between the same two until a
  // new shimmer is started.
  const Color bright = randomColor(255);
  const Color deep = randomColor(199);
  return forever(together(tintTo(1s, bright), fadeTo(1s, 220)), together(tintTo(1s, deep), fadeIn(1s)));
}

}  // namespace

LevelHeading::LevelHeading(int level) : Sprite(headingPicture(level)) {
  setScale(0);
  // Two hops in 0.8 s take 0.4 s each, so the second sound, at 0.44 s, falls at the start of the
  // second hop.
  run(wait(1.3s),
      sound(sfx::slide),
      scaleTo(0.3s, 1.1, Ease::BackOut),
      scaleTo(0.3s, 1, Ease::BackOut),
      together(jumpBy(0.8s, {}, layoutY(10), 2), sequence(sound(jumpSound), wait(0.44s), sound(jumpSound))),
      shimmer());
}

void LevelHeading::setLevel(int level) { setPicture(headingPicture(level)); }

void LevelHeading::vanish() {
  // Stops the entrance too if it is still under way. The opacity is then restored, as the shimmer
  // may have been cut off while faded.
  stopAllActions();
  setScale(0);
  setOpacity(opaque);
}

void LevelHeading::reappear() {
  setScale(1);
  run(shimmer());
}

}  // namespace cookplay
