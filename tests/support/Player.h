// Plays as a child would: looks at the screen, listens, touches and waits. It never reads or sets the game's state.
//
// Points are in window design units. A picture is named by its file, where * and ? and [1-3] are wildcards. Whatever
// cannot be done throws PlayFailure.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "support/Game.h"

namespace cookplay {

class Transcript;

// A sprite, as it is at one moment.
struct Sighting {
  std::string image;
  Rect box;
  int opacity = opaque;
  bool visible = true;  // It and all its ancestors.
};

using Condition = std::function<bool()>;

// What the hint hand showed once: where its fingertip went, a point a frame, from the moment it came into sight to the
// moment it faded or sprang back to its start.
struct HandShowing {
  std::vector<Point> path;

  Point start() const { return path.front(); }
  Point end() const { return path.back(); }
  // A hand that points at one place all the while asks for a tap there.
  bool isTap() const;
};

enum class Interruption { ExitPopup, PlayArea, Pause };

// How a player differs from a flawless one.
struct Manner {
  bool clumsy = false;                           // Drops everything once before carrying it.
  std::vector<Interruption> interruptions = {};  // Taken in turn, at random moments, while a dish is on the screen.
  std::uint32_t seed = 1;
  std::optional<Seconds> movesOnAfter = {};  // Leaves a goal that takes this long, and goes on as if it were reached.
  Transcript* transcript = nullptr;          // Is told of all that the player does, and must outlive it.
};

class Player {
 public:
  explicit Player(Game& game, Manner manner = {});

  // --- Eyes and ears.

  // All sprites of the running scene in drawing order, whether they can be seen or not.
  static std::vector<Sighting> sprites(const std::string& picture = "*");
  // Those that can be seen: visible, not wholly transparent, not shrunk to nothing, and with their middle on screen.
  static std::vector<Sighting> findAll(const std::string& picture);
  static bool sees(const std::string& picture) { return !findAll(picture).empty(); }
  static int count(const std::string& picture) { return static_cast<int>(findAll(picture).size()); }
  // The first that can be seen.
  static Sighting find(const std::string& picture);
  static Point middleOf(const std::string& picture) { return find(picture).box.centre(); }
  // The next-step button is lit, or the next-level button has landed.
  static bool isStepDone();
  // Whether a press there would land on the panel's home or play area button.
  static bool opensOverlay(Point point);
  // Where a sprite's drawing lies within its box: the part of its picture that is not clear.
  static Rect drawnPart(const Sighting& sprite);
  // How often an effect has been played, once or looped.
  int heard(std::string_view effect) const;

  // Conditions to wait or try for.
  static Condition seeing(const std::string& picture);
  static Condition notSeeing(const std::string& picture);

  // --- Waiting.

  void wait(Seconds time);
  void waitUntil(std::string_view goal, const Condition& reached);
  void waitFor(const std::string& picture) { waitUntil(picture, seeing(picture)); }
  void waitUntilStepDone() { waitUntil("the step's button", isStepDone); }

  // Makes attempts until the goal is reached. This is what lets a playthrough survive closed gates, missed drops and
  // interruptions, so an attempt must be harmless when it comes too early or too late.
  void keepTrying(std::string_view goal, const Condition& reached, const Closure& attempt);

  // --- The finger. Each event takes one frame.

  void press(Point point);
  void move(Point point);
  void lift();
  void tap(Point point);
  void tap(const std::string& picture) { tap(middleOf(picture)); }
  void pressBack();
  Point finger() const { return fingerPoint; }

  // Moves in a straight line, as fast as a child does.
  void glideTo(Point target);
  // Moves round an ellipse, one turn a second.
  void circle(Point centre, Size radii, Seconds time);

  // Presses, and listens for the sound of something being picked up. Without it the finger is lifted again.
  bool pickUp(Point point);
  // The same at the middle of a picture plus an offset; false also when the picture cannot be seen.
  bool pickUp(const std::string& picture, Point offset = {});
  // One attempt to pick a picture up, glide to the target and let go.
  bool drag(const std::string& picture, Point target);
  // Drags until something can be seen to have come of it.
  void dragUntil(const std::string& picture, Point target, const Condition& reached);

  // --- Following the hint hand, as a child who cannot read does.

  // Waits for the hand to come into sight, and watches it until it has shown its gesture once. Nothing if no hand
  // shows itself for this long.
  std::optional<HandShowing> watchHand(Seconds patience = 6s);
  // Does what the hand showed, in the hand's own time: presses on its fingertip where it came into sight, goes where
  // it went and lifts where it left. Where it tapped, taps.
  void imitate(const HandShowing& showing);
  // The same, but the finger stays down at the end, for what the pictures ask next.
  void trace(const HandShowing& showing);
  // Watches the hand once and does the same. False if no hand showed itself.
  bool followHand();

  // Whether to let a thing slip this time: every other time for a clumsy player. `pickUp` asks this itself.
  bool fumbles(const std::string& thing);

  // To the background and back again, in no time.
  void pause();
  void resume();

  // Lifts the finger, leaves the dish for a while, and comes back to it.
  void interrupt(Interruption interruption);
  int interruptionsTaken() const { return interruptionCount; }

 private:
  bool pickUp(Point point, const std::string& thing);
  void runFrame();
  void planInterruption();
  void visitOverlay(const std::string& opener, const std::string& closer);

  Game& game;
  Manner manner;
  Random random;
  Point fingerPoint;
  std::set<std::string> dropped;  // What a clumsy player has just dropped, and will hold on to next time.
  Seconds nextInterruption{};
  int interruptionCount = 0;
  bool isAway = false;
};

}  // namespace cookplay
