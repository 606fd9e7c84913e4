/*
 * Sets up a bowl of soup with its spoon and hands the scooping and feeding to a `SoupSpoon`. The
 * sprites are passed to that spoon as it is built, so they must stay declared before it in the
 * class.
 */
#include "activities/common/SideSoup.h"

namespace cookplay {

// `overBowl` and `atMouth` are written as finger positions plus {-50, -80}, which is the default
// `grip` of the spoon's setup. Changing the grip means changing both.
SideSoup::SideSoup(Step& step, Eater& eater, int carriedZ, Closure onFed)
    : soupBowl(step.addProp("eattingview_rv_p6_soupbowl.png", {.at = design(285, 220), .scale = 0})),
      soupBowlSoup(soupBowl->add<Sprite>({.at = {88, 82}}, "eattingview_rv_p6_soup.png")),
      soupSpoon(step.addProp("eattingview_rv_p6_soup_spoon.png", {.at = design(315, 225), .scale = 0})),
      spoon(step, eater,
            {.soupSpoon = soupSpoon,
             .spoonSoup =
                 soupSpoon->add<Sprite>({.at = {30, 20}, .opacity = transparent}, "eattingview_rv_p6_soup_inspoon.png"),
             .soupBowlSoup = soupBowlSoup,
             .probeOffset = {-10, -30},
             .scoopRect = {design(260, 248), designSize(40, 5)},
             .overBowl = design(343, 375) + Point{-50, -80},
             .atMouth = design(595, 540) + Point{-50, -80},
             .carriedZ = carriedZ,
             .onFed = std::move(onFed)}) {
  // Added after the soup, so that the bowl's front covers the soup's lower edge.
  addCentred(*soupBowl, "eattingview_rv_p6_soupbowl_front.png");
  soupBowl->run(wait(1.4s), growIn());
  soupSpoon->run(wait(1.8s), growIn());
}

}  // namespace cookplay
