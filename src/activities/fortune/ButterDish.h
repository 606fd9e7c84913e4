// The dish of cut butter, whose pieces are carried into the mixing bowl one by one, in any order. It waits to the right
// of the screen. It must not outlive its step or the bowl.
#pragma once

#include <deque>
#include <vector>

#include "activities/common/MixingBowl.h"
#include "activities/frame/DragTool.h"

namespace cookplay::fortune {

class ButterDish {
 public:
  // The pieces in the bowl lie over the contents that it has by now. `onEmpty` runs as the dish starts to leave.
  ButterDish(Step& step, MixingBowl& bowl, Closure onEmpty);

  void bringIn();

  const std::vector<Sprite*>& piecesInBowl() const { return bowlPieces; }

 private:
  void addPiece(int piece);
  Point overBowl() const;
  void dropIntoBowl();
  void OnPieceAdded();

  Step& step;
  MixingBowl& bowl;
  Closure onEmpty;
  Sprite* dish;
  Sprite* pieceMove;
  std::vector<Sprite*> dishPieces;
  std::vector<Sprite*> bowlPieces;
  std::deque<DragTool> tools;
  int biteCount = 0;  // Pieces in the bowl.
};

}  // namespace cookplay::fortune
