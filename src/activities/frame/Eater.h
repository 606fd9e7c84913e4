// The panda at its table, in the last step of every dish. It builds its props hidden; the step's food comes after them,
// and so lies on the table. It must not outlive its step.
#pragma once

#include "activities/frame/Step.h"

namespace cookplay {

class Eater {
 public:
  explicit Eater(Step& step);

  // Turns the kitchen into the dining room, with the panda in it.
  void sitDown(Seconds firstBlink = 1.5s);

  // After the delay a voice asks for food, and a hand shows the way from the table to the mouth until the first pick.
  void askForFood(Seconds delay, Point handOffset = {});
  // The same for a tool whose working end lies away from the finger: the hand goes from `start` to `end`, so that
  // following it brings that end to the mouth.
  void askForFood(Seconds delay, Point start, Point end);
  void stopAsking();
  // Lets that hand be seen while it waits.
  void restHandOnTable() { tapToEatHand->setVisible(true); }

  // Food has been picked up: the asking ends, and the mouth opens.
  void awaitFood();
  void CharEyeblink();
  // Chews, and then blinks again.
  void CharEatingAni();
  // The sound of a bite, and chewing a moment later.
  void bite();
  // The same, while a morsel at the mouth shrinks away and is removed.
  void swallow(Sprite& morsel);

  // What food must touch, in the view's space.
  static Rect mouthRect();

 private:
  void OpenMouth();
  void breathe();
  void showFace(Action expression);

  Step& step;
  Sprite* eatingChar;
  Sprite* eatingTable;
  Sprite* tapToEatHand;
  RunId breathing = RunId::None;
  RunId blinking = RunId::None;
  RunId face = RunId::None;  // Whichever of blinking, chewing and opening the mouth came last.
};

}  // namespace cookplay
