// A bare engine with one empty running scene, on assets of the test's own. A warning that a test does not take fails
// it.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Tweens.h"
#include "support/HeadlessPlatform.h"
#include "support/ScratchFolder.h"

namespace cookplay {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::ostream& operator<<(std::ostream& stream, Point point);

testing::Matcher<Point> isNear(Point expected, double tolerance = 1e-6);

class EngineFixture : public testing::Test {
 protected:
  static constexpr Seconds frameTime{1.0 / 60};

  // Writes "square.png" (100 x 100) and "wide.png" (200 x 50).
  EngineFixture();
  ~EngineFixture() override;

  void startEngine(std::uint32_t seed);
  void frame(Seconds time = frameTime) { game->runFrame(time); }
  void pass(Seconds time, Seconds step = frameTime);

  // Each is one event and one frame.
  void down(Point point);
  void move(Point point);
  void up(Point point);

  // What the engine would draw now, of one kind.
  template <class Item = Quad>
  std::vector<Item> drawn() const {
    DrawList list;
    game->draw(list);
    std::vector<Item> items;
    for (const auto& item : list.items) {
      if (const Item* wanted = std::get_if<Item>(&item)) items.push_back(*wanted);
    }
    return items;
  }

  // A closure that adds a line to the notes.
  Closure note(const std::string& line);
  std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }
  std::vector<std::string> takeWarnings() { return std::exchange(platform.warnings, {}); }

  std::vector<std::string> notes;
  ScratchFolder folder;
  HeadlessPlatform platform{folder.path()};
  std::optional<Engine> game;
  Scene* scene = nullptr;  // The first one.
};

// Notes the input that it gets, as "name down 10", with the touch's x.
class Listener final : public Node {
 public:
  Listener(std::vector<std::string>& notes, std::string name, TouchClaim claim = TouchClaim::Claim)
      : notes(notes), name(std::move(name)), claim(claim) {}

  Closure onDown = [] {};

  TouchClaim touchBegan(Point world) override;
  void touchMoved(Point world) override { record("move", world.x); }
  void touchEnded(Point world) override { record("up", world.x); }
  void keyReleased(Key key) override { record("key", static_cast<int>(key)); }

 private:
  void record(const std::string& event, double number);

  std::vector<std::string>& notes;
  std::string name;
  TouchClaim claim;
};

}  // namespace cookplay
