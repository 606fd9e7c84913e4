// What the three level grids share: the dishes in three columns on a board, in a list that scrolls, with a column of
// buttons beside it. A tap on a dish opens it. Slots count from 1 in reading order, and level n starts out in slot n.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/Layer.h"
#include "panel/IdleWiggle.h"
#include "state/SharedState.h"

namespace cookplay {

class ScrollView;
class Sprite;

class LevelGrid : public Layer {
 public:
  TouchClaim touchBegan(Point world) override;
  void touchEnded(Point world) override;

  // Opens a level as a tap on its picture would, but silently and only the first time.
  void OnButtonClick(int level);

 protected:
  LevelGrid();

  // The end of a grid's set-up: the icon ad, the idle wiggle of all buttons, and input.
  void finishSetUp();

  void moveToSlot(int level, int slot);
  // A further button in the column beside the board.
  Sprite* addSideButton(std::string_view picture, const Placement& placement);
  // With the sound of a press, if the touch is on the button.
  static bool presses(const Sprite& button, Point world);

  // For the buttons that a grid adds. The others have had the touch first.
  virtual void pressOwnButtonAt(Point /*world*/) {}
  // A dish was tapped and counted, and is about to be opened.
  virtual void levelChosen() {}

 private:
  void addBoard();
  void addList();
  void BtnUpdate();
  bool isOnList(Point world) const;
  static void OpenLevels();

  Layer* gameLayer;  // Holds the artwork and the side buttons.
  Sprite* board;
  Sprite* scrollIndicator;
  ScrollView* levelList;
  std::array<Sprite*, MaxLevel + 1> levelThumbs{};  // By the level's number.
  Sprite* videoButton;
  Sprite* moreGamesButton;
  std::vector<IdleChoice> idleChoices;
  Point touchStart;
  bool buttonClicked = false;
};

}  // namespace cookplay
