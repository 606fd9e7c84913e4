/*
 * Shows a salt bottle held in the hand and builds the action that shakes it. The emitter is a
 * child of the bottle, so the salt follows each movement, and `fillWith` changes the bottle's
 * picture and the salt's colour together. `shake` only returns an action, which the caller has to
 * run on the sprite while the shaker still exists.
 */
#include "activities/common/SaltShaker.h"

namespace cookplay {
namespace {

constexpr std::string_view heldPictures = "frenchfries_Movble_Salt_%d.png";
constexpr Point capHoles{34, 145};
constexpr Color redSalt{120, 49, 49};

}  // namespace

// The emitter is turned against the bottle, so that the salt falls straight down once that is tipped.
SaltShaker::SaltShaker(Step& step, Point upright, Point tipped, double angle)
    : tilt{.upright = upright, .tipped = tipped, .angle = angle, .approachTime = 0.3s},
      heldSalt(step.addProp(numbered(heldPictures, 1), {.at = ParkedPosition, .z = 20})),
      saltEmitter(heldSalt->add<Emitter>({.at = capHoles, .z = 10, .rotation = -angle}, "R1_saltPar.plist",
                                         Emitter::Start::Stopped)) {}

void SaltShaker::fillWith(int saltKind) {
  // Any kind but 1 falls as red salt, while the picture is chosen by the number itself.
  const Color salt = saltKind == 1 ? white : redSalt;
  saltEmitter->setColors(salt, salt);
  heldSalt->setPicture(numbered(heldPictures, saltKind));
}

Action SaltShaker::shake(Action onSaltFalls, Action onSaltStops) {
  const auto startSalt = [this] {
    saltEmitter->restart();
    play("SaltSound 2.mp3");
  };
  const auto stopSalt = [this] { saltEmitter->cutOff(); };
  // The caller's actions are steps of the sequence, so one that takes time holds up what follows:
  // a long `onSaltFalls` lets salt fall before the shaking starts. The shaking takes 4 × 0.3 s =
  // 1.2 s, and each pass ends where it began, so the bottle is back at `tipped` for the tip back.
  return sequence(tipOver(tilt),
                  startSalt,
                  std::move(onSaltFalls),
                  repeat(4, moveBy(0.15s, {-50, 0}), moveBy(0.15s, {50, 0})),
                  stopSalt,
                  std::move(onSaltStops),
                  tipBack(tilt));
}

}  // namespace cookplay
