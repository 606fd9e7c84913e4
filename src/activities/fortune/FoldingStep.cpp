// Six flat cookies go from the board to the cup, where they are folded, and on to their own places on the tray.
#include <algorithm>
#include <deque>
#include <vector>

#include "activities/fortune/FoldingCup.h"
#include "activities/fortune/Steps.h"
#include "activities/frame/DragTool.h"

namespace cookplay::fortune {
namespace {

// The board cookies and the carried one share this picture, so the swap at a pick does not show.
constexpr std::string_view flatCookie = "fc_p3_FortuneCookie_1.png";

class FoldingStep final : public Step {
 public:
  // Each entrance starts as the one before ends: the board with its cookies at 1 second, the tray
  // at 1.8, the cup at 2.6. The last slide is over at 3.4, the hint is due at 3.41, and input is
  // held until 3.5.
  explicit FoldingStep(ActivityView& view) : Step(view) {
    for (int cookie = 0; cookie < cookieCount; ++cookie) addCookie(cookie);
    holdInput(3.5s);
    board->run(wait(1s), slideIn(0.8s));
    for (Sprite* cookie : boardCookies) cookie->run(wait(1s), glideIn(0.8s));
    tray->run(wait(1.8s), slideIn(0.8s));
    cup.sprite().run(wait(2.6s), slideIn(0.8s));
    inviteNextCookie(3.41s);
  }

 private:
  void addCookie(int cookie) {
    // Cookie 4, for example, is in column 1 of row 1, which puts it at 275, 420 on the board and
    // at 710, 450 on the tray.
    const Point onBoard = placeInRows(cookie, design(175, 485), designSize(100, 65));
    const Point onTray = placeInRows(cookie, design(647, 495), designSize(63, 45));
    Sprite* boardCookie = addProp(flatCookie, {.at = offLeft(onBoard)});
    Sprite* trayCookie = addProp("fc_p3_tray_FortuneCookie_1.png", {.at = onTray, .opacity = transparent});
    boardCookies.push_back(boardCookie);
    tools.emplace_back(*this,
                       DragTool::Setup{.sprite = boardCookie,
                                       .standIn = carriedCookie,
                                       .grip = design(0, 60),
                                       .hintTarget = cup.bowlPoint(),
                                       .canPick = [boardCookie] { return boardCookie->isVisible(); },
                                       .hits = [this](Point) { return isOverCup(); },
                                       .onHit = [this, trayCookie] { cup.receive(*carriedCookie, *trayCookie); }});
  }

  bool isOverCup() const { return carriedCookie->box().intersects(spotAt(cup.bowlPoint(), 30)); }

  void inviteNextCookie(Seconds hintDelay) {
    // Dereferencing needs a visible cookie. There is one, because this runs only at the start and
    // while fewer than six are trayed.
    const Sprite* firstLeft = *std::ranges::find_if(boardCookies, &Sprite::isVisible);
    offerAll(tools);
    hint(hintDelay, hintPointOf(*firstLeft), cup.bowlPoint());
  }

  // The fifth cookie brings the count to 5 and invites the last; the sixth makes it 6 and ends the
  // step.
  void OnCookieTrayed() {
    if (++cookiesTrayed < cookieCount) {
      inviteNextCookie(0s);
    } else {
      clearAway();
    }
  }

  void clearAway() {
    board->run(slideTo(0.8s, offLeft(board->position())));
    cup.sprite().run(wait(0.8s), slideOut());
    finishStepAfter(1.6s);
  }

  Sprite* board = addProp("fc_p0_board.png", {.at = offLeft(design(275, 440))});
  Sprite* tray = addProp("fc_p3_tray.png", {.at = offRight(design(720, 475))});
  Sprite* trayShadow = tray->add<Sprite>({.at = {137, 60}, .z = -1, .scale = layoutScale()}, "fc_p3_tray_shadow.png");
  FoldingCup cup{*this, [this] { OnCookieTrayed(); }};
  Sprite* carriedCookie = addProp(flatCookie, {.at = ParkedPosition, .z = 30});
  std::vector<Sprite*> boardCookies;  // Hidden once they have been taken.
  // A deque, because adding to its end leaves earlier tools where they are, and their callbacks
  // hold their addresses.
  std::deque<DragTool> tools;
  int cookiesTrayed = 0;
};

}  // namespace

std::unique_ptr<Step> makeFoldingStep(ActivityView& view) { return std::make_unique<FoldingStep>(view); }

}  // namespace cookplay::fortune
