// The panda is fed six rolls, with or without a dip, and at least four spoonfuls of soup, in any order.
#include <array>

#include "activities/common/DippingStick.h"
#include "activities/common/SideSoup.h"
#include "activities/springroll/Steps.h"
#include "engine/AssetFolder.h"

namespace cookplay::springroll {
namespace {

struct Look {
  std::string_view roll;
  std::string_view onStick;
  std::string_view dippedOnStick;  // Numbered by the sauce.
  Point sauceSpot;                 // In the roll's own space.
};

constexpr Look cut{"srv_p4_chinese_roll1.png", "srv_p4_roll_stick_n1.png", "srv_p4_roll_stick_n1_%d.png", {36, 36}};
constexpr Look whole{"srv_p4_chinese_roll2.png", "srv_p4_roll_stick_n2.png", "srv_p4_roll_stick_n2_%d.png", {45, 34}};

struct Serving {
  Look look;
  Point spot;  // On the drawing board.
  bool facesRight = false;
};

constexpr std::array<Serving, 6> rollSpots{{
    {whole, {459, 154}},
    {whole, {465, 107}},
    {cut, {405, 157}},
    {cut, {402, 111}},
    {cut, {520, 152}, true},
    {cut, {528, 111}, true},
}};

class EatingStep final : public Step {
 public:
  explicit EatingStep(ActivityView& view) : Step(view) {
    holdInput(2.5s);
    eater.sitDown();
    eater.askForFood(1.5s);
    offerFood();
  }

 private:
  void offerFood() { offer(soup.tool(), stick); }

  void finishOrOfferMore() {
    if (stick.isPlateEmpty() && soup.isFinished()) {
      finishDish();
    } else {
      offerFood();
    }
  }

  std::vector<DippingStick::Piece> addRolls() {
    std::vector<DippingStick::Piece> eatingRolls;
    for (const auto& [look, spot, facesRight] : rollSpots) {
      Sprite* const roll = addProp(look.roll, {.at = design(spot), .rotation = facesRight ? 10.0 : 0.0});
      roll->setFlipped(facesRight);
      eatingRolls.push_back({roll, {.at = look.sauceSpot, .scale = 0.8}});
    }
    return eatingRolls;
  }

  void showOnStick(int roll, int sauce) {
    const Look& look = rollSpots.at(roll).look;
    rollStick->setPicture(sauce == noSauce ? std::string(look.onStick) : numbered(look.dippedOnStick, sauce));
  }

  Eater eater{*this};
  SideSoup soup{*this, eater, 5, [this] { finishOrOfferMore(); }};
  Sprite* eatingDish = addProp("srv_p4_dish_eating.png", {.at = design(465, 113)});
  SauceBowls sauceBowls{*this};
  Sprite* rollStick = addProp(cut.onStick, {.at = ParkedPosition, .z = 20});

  DippingStick stick{*this,
                     eater,
                     sauceBowls,
                     {.stick = rollStick,
                      .pieces = addRolls(),
                      .returnTime = 0.5s,
                      .dressStick = [this](int roll, int sauce) { showOnStick(roll, sauce); },
                      .onBiteDone = [this] { finishOrOfferMore(); }}};
};

}  // namespace

std::unique_ptr<Step> makeEatingStep(ActivityView& view) { return std::make_unique<EatingStep>(view); }

}  // namespace cookplay::springroll
