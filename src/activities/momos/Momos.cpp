/*
 * Turns the chosen liquid into the look of a cooked momo, and lays six momos in a ring that a
 * caller can shift as one.
 */
#include "activities/momos/Momos.h"

#include "state/Layout.h"
#include "state/SharedState.h"

namespace cookplay::momos {

bool isSteamed() { return state().WhichItemSelect == CookingLiquid::Water; }

std::string_view cookedMomo() { return isSteamed() ? paleMomo : friedMomo; }

Point servingPlatePlace() { return design(640, 490); }

SixMomos addPlateMomos(Node& parent, std::string_view picture, const Placement& placement) {
  const auto add = [&](Point slot, int z) {
    Placement inSlot = placement;
    // Only the slot goes through design(), so the shift must already be in the parent's units.
    inSlot.at = slot + placement.at;
    inSlot.z = z;
    return parent.add<Sprite>(inSlot, picture);
  };
  return {add(design(713, 541), 2),
          add(design(617, 543), 0),
          add(design(546, 511), 0),
          add(design(574, 461), 0),
          add(design(659, 448), 3),
          add(design(728, 481), 2)};
}

}  // namespace cookplay::momos
