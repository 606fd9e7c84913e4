/*
 * Runs visits with consecutive seeds until the successful ones add up to the requested number of
 * random events, or too many have failed. Each visit gets its own transcript name, and the file
 * stays behind only on failure. One tally carries the counts from visit to visit and decides the
 * exit status.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <limits>

#include "drive/Words.h"
#include "toddler/Visit.h"

namespace cookplay {
namespace {

constexpr const char* usage = R"(usage: cookplay-toddler EVENTS [FIRST_SEED]

Lets a toddler loose on every step and screen in turn, until it has made that many random inputs.
A visit that fails, in whatever way, leaves toddler-SEED.txt in the current folder: the commands that repeat it in
cookplay-drive, with the options to use in the first line.
)";

struct Tally {
  int visits = 0;
  int failures = 0;
  std::int64_t toddlerEvents = 0;
  std::int64_t childEvents = 0;
};

// Counts are added only after run() returns, so a visit that throws contributes no events.
void visitOnce(std::uint32_t seed, Tally& tally) {
  const std::string transcript = "toddler-" + std::to_string(seed) + ".txt";
  try {
    Visit visit(seed, transcript);
    visit.run();
    tally.toddlerEvents += visit.toddlerEvents();
    tally.childEvents += visit.childEvents();
  } catch (const std::exception& failure) {
    std::cerr << std::filesystem::absolute(transcript).string() << ": " << failure.what() << '\n';
    ++tally.failures;
    return;
  }
  ++tally.visits;
  // By now the visit has been destroyed at the end of the try block.
  std::filesystem::remove(transcript);
}

int run(Words arguments) {
  // Failed visits bring the event total no closer to its goal, so without this limit constant
  // failure would loop forever.
  constexpr int mostFailures = 20;
  const auto events = arguments.takeNumber<std::int64_t>("a number of events", 1, 1'000'000'000'000);
  std::uint32_t seed = 1;
  if (!arguments.isEmpty()) seed = arguments.takeNumber("a seed", 0U, std::numeric_limits<std::uint32_t>::max());
  arguments.expectEnd();

  Tally tally;
  while (tally.toddlerEvents < events && tally.failures < mostFailures) visitOnce(seed++, tally);
  std::cout << tally.visits << " visits went well, with " << tally.toddlerEvents << " random events and "
            << tally.childEvents << " of proper play; " << tally.failures << " failed\n";
  return tally.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace cookplay

int main(int count, char** arguments) {
  try {
    return cookplay::run(cookplay::Words({arguments + 1, arguments + count}));
  } catch (const std::runtime_error& failure) {
    std::cerr << "cookplay-toddler: " << failure.what() << "\n\n" << cookplay::usage;
    return EXIT_FAILURE;
  }
}
