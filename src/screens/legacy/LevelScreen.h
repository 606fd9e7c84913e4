// The older level chooser. It shows the dish of `WhichLevel` between two arrows that flip through the levels in a
// circle, and a tap on the dish opens it without counting a play. No screen opens it; the grids have taken its place.
#pragma once

#include "engine/Layer.h"

namespace cookplay {

class Emitter;
class LevelHeading;
class Sprite;

class LevelScreen final : public Layer {
 public:
  LevelScreen();

  TouchClaim touchBegan(Point world) override;

 private:
  enum class Direction { Previous = -1, Next = 1 };

  void addHomeButton();
  void addDish();
  Sprite* addArrow(Direction direction, Point place, Seconds delay);
  void addPromotions();

  bool isGateClosed() const;
  void pressButtonAt(Point touch);
  void goHome();
  void offerMoreGames();
  void flip(Sprite& arrow, Direction direction);
  void showLevel(int level);
  void openDish();

  Sprite* background;  // No touch is taken while this or the dish runs an action.
  Sprite* homeButton;
  Sprite* dish;
  LevelHeading* heading;  // A child of the dish.
  Sprite* nextArrow;
  Sprite* previousArrow;
  Emitter* burst;
  Sprite* moreGamesButton;
  Sprite* videoButton;
};

}  // namespace cookplay
