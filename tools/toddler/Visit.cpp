#include "toddler/Visit.h"

#include "activities/frame/ActivityView.h"
#include "drive/Dump.h"
#include "support/Screens.h"

namespace cookplay {
namespace {

// Thrown out of a frame, to leave a playthrough in the middle.
struct TurnIsOver {};

bool isDishShowing() {
  const Scene* const scene = engine().scenes().running();
  return scene && dynamic_cast<const ActivityView*>(scene->layer());
}

StepOfDish stepAtHand() { return {state().WhichLevel, currentStep()}; }

// It plays a game of its own, so no other may have been started.
Seconds lengthOf(StepOfDish step) {
  Game game;
  game.open(step.level, step.step);
  Player player(game);
  solve(player, step.level, step.step);
  return game.time();
}

}  // namespace

int Visit::places() { return static_cast<int>(allSteps().size() + allScreens().size()); }

Visit::Visit(std::uint32_t seed, const std::string& transcriptPath)
    : game(seed), seed(seed), random(seed), transcript(transcriptPath), hands(game, {.transcript = &transcript}) {}

void Visit::run() {
  open();
  for (int turns = random.integer(1, 6); turns > 0 && !engine().isQuitting(); --turns) {
    romp(random.integer(1, 80));
    closeOverlay();
    if (isDishShowing() && !random.oneIn(4)) playProperly(Seconds{random.real(0, 25)}, 4s);
  }
  if (isDishShowing()) finishStep();
}

void Visit::open() {
  const bool squeezed = random.oneIn(4);
  if (squeezed) game.platform.squeezeUnderBanner();
  transcript.write("# cookplay-drive --seed " + std::to_string(seed) + (squeezed ? " --banner" : ""));

  const std::vector<StepOfDish> steps = allSteps();
  const std::size_t place = seed % places();
  if (place < steps.size()) {
    openPartWayThrough(steps[place]);
  } else {
    const NamedScreen& screen = allScreens()[place - steps.size()];
    transcript.write("show " + std::string(screen.name));
    (game.*screen.open)();
  }
}

// Any moment of the step is as likely as another to be where the toddler takes over.
void Visit::openPartWayThrough(StepOfDish step) {
  const Seconds length = lengthOf(step);
  transcript.write("open " + std::to_string(step.level) + ' ' + std::to_string(step.step));
  game.open(step.level, step.step);
  playProperly(random.real(0, 1) * length, length);
}

void Visit::romp(int gestures) {
  const std::int64_t before = transcript.inputs();
  for (; gestures > 0 && !engine().isQuitting(); --gestures) toddler.doSomething();
  hands.lift();
  toddlerInputs += transcript.inputs() - before;
}

void Visit::closeOverlay() {
  hands.wait(0.5s);  // The exit popup opens a moment after its button is pressed.
  const auto isClosed = [] { return engine().scenes().count() <= 1; };
  hands.keepTrying("the overlay to close", isClosed, [this] {
    for (const char* closer : {"Exit_btn_no_New_tovin.png", "close_btn_New_tovin.png"}) {
      if (Player::sees(closer)) hands.tap(closer);
    }
  });
}

// True if the step gets done. A playthrough starts from the top, so the child moves on from what leads to nothing.
bool Visit::playProperly(Seconds time, Seconds patience) {
  const StepOfDish step = stepAtHand();
  const auto isDone = [step] { return stepAtHand() != step || (isDishShowing() && Player::isStepDone()); };
  game.afterFrame = [&, end = game.time() + time] {
    if (game.time() > end || !isDishShowing() || isDone()) throw TurnIsOver{};
  };
  try {
    Player child(game, {.movesOnAfter = patience, .transcript = &transcript});
    solve(child, step.level, step.step);
  } catch (const TurnIsOver&) {
  } catch (const PlayFailure&) {
    // Unless the game has warned, the child has only looked for something that is gone by now.
    if (!game.platform.warnings.empty()) throw;
  }
  game.afterFrame = nullptr;
  return isDone();
}

void Visit::finishStep() {
  for (const Seconds patience : {5s, 10s, 20s, 40s, 80s, 160s}) {
    if (playProperly(1h, patience)) return;
    hands.lift();
    closeOverlay();
  }
  const auto [level, step] = stepAtHand();
  throw PlayFailure("a dead end in level " + std::to_string(level) + ", step " + std::to_string(step));
}

}  // namespace cookplay
