// A toddler's visit to a fresh game. The seed decides all of it, and seeds in a row go round every step and screen.
//
// The toddler takes turns with an older child, who plays the step properly for a while, so that the late states of long
// steps get their share. In the end the child must be able to finish whatever step is on the screen.
#pragma once

#include <cstdint>
#include <string>

#include "support/Playthroughs.h"
#include "support/Transcript.h"
#include "toddler/Toddler.h"

namespace cookplay {

class Visit {
 public:
  // The steps of all dishes and the other screens.
  static int places();

  // The file gets the driver's commands that repeat the visit.
  Visit(std::uint32_t seed, const std::string& transcriptPath);

  // Throws whatever the game throws, and PlayFailure for a warning or a dead end.
  void run();

  std::int64_t toddlerEvents() const { return toddlerInputs; }
  std::int64_t childEvents() const { return transcript.inputs() - toddlerInputs; }

  Game game;

 private:
  void open();
  void openPartWayThrough(StepOfDish step);
  void romp(int gestures);
  void closeOverlay();
  bool playProperly(Seconds time, Seconds patience);
  void finishStep();

  std::uint32_t seed;
  Random random;
  Transcript transcript;
  Player hands;
  Toddler toddler{hands, random};
  std::int64_t toddlerInputs = 0;
};

}  // namespace cookplay
