// The chopsticks that take one piece of food at a time from the plate, past the dips, to the eater's mouth. A piece
// that is let go flies back. Pieces count from 0. It must not outlive its step, the eater or the bowls.
#pragma once

#include <functional>
#include <vector>

#include "activities/common/SauceBowls.h"
#include "activities/frame/Cooldown.h"
#include "activities/frame/Eater.h"

namespace cookplay {

class DippingStick final : public Gesture {
 public:
  struct Piece {
    Sprite* sprite = nullptr;  // On the plate, a child of the view. The bite at the mouth shows the same picture.
    Placement coat = {};       // Where sauce sits on that picture.
  };

  struct Setup {
    Sprite* stick = nullptr;         // Parked. It holds the food 90 units to the left of its middle.
    std::vector<Piece> pieces = {};  // Where two overlap, the earlier is taken.
    Seconds returnTime = 0.3s;
    bool keepsSauce = false;  // Whether a piece that is put back stays dipped.
    // Makes the stick show this piece in this sauce. Called at the pick and at each dip.
    std::function<void(int piece, int sauce)> dressStick = {};
    Closure onBiteDone = {};
  };

  DippingStick(Step& step, Eater& eater, const SauceBowls& sauceBowls, Setup setup);

  bool isPlateEmpty() const { return biteCount == std::ssize(setup.pieces); }

 private:
  // The sauce that a piece has kept on the plate.
  struct Coating {
    Sprite* sprite = nullptr;
    int sauce = noSauce;
  };

  bool isPickedBy(Point touch) const override;
  void picked(Point touch) override;
  void dragged(Point touch) override;
  void released() override;

  std::optional<int> touchedPiece() const;
  const Piece& heldPiece() const { return setup.pieces.at(selectedIndex); }
  void follow(Point touch);
  void dip(int sauce);
  void putBack();
  void feed();
  void OnBite();
  void OnBiteDone();

  Eater& eater;
  const SauceBowls& sauceBowls;
  Setup setup;
  std::vector<Coating> coatings;  // One for each piece.
  Cooldown dipSound;
  int selectedIndex = 0;
  int lastSauce = noSauce;  // On the piece in hand.
  int biteCount = 0;
};

}  // namespace cookplay
