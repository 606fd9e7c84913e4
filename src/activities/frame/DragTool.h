// A tool that is picked up, follows the finger, and does its work when it hits its target. Let go before that, it flies
// home and is hinted at again. After a hit it stays busy until the step offers something, which may be this tool again.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "activities/frame/Step.h"

namespace cookplay {

// How a tool takes over from the one before.
struct HandOver {
  Seconds gate = 0.6s;  // No shorter than the slide, or a point on the way could become the tool's home.
  Seconds slide = 0.5s;
  Seconds hintDelay = 0.55s;
};

class DragTool final : public Gesture {
 public:
  struct Setup {
    Sprite* sprite = nullptr;                // The tool at rest, picked by its box.
    Sprite* standIn = nullptr;               // A parked sprite that is carried in its place, while it is hidden.
    Node* group = nullptr;                   // A layer that holds it, and moves instead of it.
    std::string_view heldPicture = {};       // What it shows from the pick until it is home again.
    Point grip = {};                         // From the finger to what is carried.
    std::optional<Point> pickGrip = {};      // For the jump at the pick, if that differs.
    std::optional<Seconds> returnTime = {};  // If not the dish's.
    std::optional<Point> hintTarget = {};    // The hand goes there from the tool. Without it, there is no hint.

    std::function<bool()> canPick = {};  // A condition besides the touch lying on it.
    Closure onPick = {};
    std::function<bool(Point touch)> hits = {};  // Asked after every move.
    Closure onHit = {};
    Closure onRelease = {};  // When it is let go before a hit.
    Closure onReturn = {};   // When it has then come home.
  };

  DragTool(Step& step, Setup setup);

  Sprite& carried() const { return setup.standIn ? *setup.standIn : *setup.sprite; }

  // --- Its turn.

  // Offers this tool alone, and hints at it after the delay.
  void invite(Seconds hintDelay = 0s);
  // Slides it in and invites.
  void bringIn(const HandOver& handOver = {});

  // --- Its work: a timeline on what is carried, and beats for that timeline.

  template <class... Actions>
  void run(Actions&&... actions) {
    moving().run(std::forward<Actions>(actions)...);
  }
  // Back to where it was picked up, where it takes on its look at rest. Unless told, it takes its return time.
  Action flyHome(std::optional<Seconds> duration = {});
  // It follows the finger again, with no new pick. If the finger has lifted meanwhile, it follows the next one.
  Action followAgain();
  // Off to the right, from home.
  Action leave(Seconds duration = 0.8s);

 private:
  bool isPickedBy(Point touch) const override;
  void picked(Point touch) override;
  void dragged(Point touch) override;
  void released() override;

  Node& resting() const { return setup.group ? *setup.group : *setup.sprite; }
  Node& moving() const { return setup.group ? *setup.group : carried(); }
  void showHint(Seconds delay);
  void comeToRest();

  Setup setup;
  Point homePosition;
  std::string restingPicture;
};

}  // namespace cookplay
