/*
 * Animates the panda with two independent runs on one sprite: breathing changes its scale, while
 * the face changes its picture. showFace() replaces just the face, so breathing goes on through
 * blinking and chewing. Opening the mouth stops the breathing, and the next chew or blink starts
 * it again.
 */
#include "activities/frame/Eater.h"

namespace cookplay {

Eater::Eater(Step& step)
    : step(step),
      eatingChar(step.addProp("eatingchar_ani_Eb_1.png", {.at = design(512, 340), .visible = false})),
      eatingTable(step.addProp("eattingview_Table.png", {.at = design(512, 159), .visible = false})),
      tapToEatHand(step.addProp(handPicture, {.at = eatingTable->position(), .z = 10, .visible = false})) {
  breathe();
}

void Eater::sitDown(Seconds firstBlink) {
  step.background().setPicture("eattingview_bg.png");
  eatingChar->setVisible(true);
  eatingTable->setVisible(true);
  eatingChar->scheduleOnce(firstBlink, [this] { CharEyeblink(); });
}

void Eater::askForFood(Seconds delay, Point handOffset) {
  askForFood(delay, eatingTable->position() + handOffset, design(521, 424));
}

void Eater::askForFood(Seconds delay, Point start, Point end) {
  tapToEatHand->run(wait(delay), sound("tap to eat.mp3"), show(), forever(placeAt(start), moveTo(1.5s, end)));
}

void Eater::stopAsking() {
  tapToEatHand->stopAllActions();
  tapToEatHand->setVisible(false);
}

void Eater::awaitFood() {
  stopAsking();
  OpenMouth();
}

void Eater::OpenMouth() {
  eatingChar->stop(breathing);
  // Breathing may have been stopped mid-stretch, so the scale is reset.
  eatingChar->setScale(layoutScale());
  showFace(animate(0.1s, {"eatingchar_ani_Eb_1.png", "eatingchar_ani_2.png"}));
}

void Eater::CharEyeblink() {
  // A repeated call must not restart the loop.
  if (eatingChar->isRunning(blinking)) return;
  breathe();
  showFace(forever(animate(0.06s, frames("eatingchar_ani_Eb_%d.png", 1, 6)), wait(2s)));
  blinking = face;
}

void Eater::CharEatingAni() {
  breathe();
  // The last beat calls CharEyeblink(), which replaces the very run it is called from.
  showFace(sequence(animate(0.1s, frames("eatingchar_ani_%d.png", 3, 23)), wait(1s), [this] { CharEyeblink(); }));
}

void Eater::bite() {
  play(sfx::eating);
  eatingChar->scheduleOnce(0.2s, [this] { CharEatingAni(); });
}

void Eater::swallow(Sprite& morsel) {
  // The morsel is gone after 0.5 seconds, so the caller must not use it later.
  morsel.run(scaleTo(0.5s, 0), removeSelf());
  bite();
}

Rect Eater::mouthRect() { return {design(480, 423), designSize(65, 25)}; }

void Eater::breathe() {
  // Without this check, a second loop would work on the same scale.
  if (eatingChar->isRunning(breathing)) return;
  breathing = eatingChar->run(forever(scaleTo(1.5s, designScale(1, 1.02)), scaleTo(1.5s, layoutScale())));
}

void Eater::showFace(Action expression) {
  eatingChar->stop(face);
  face = eatingChar->run(std::move(expression));
}

}  // namespace cookplay
