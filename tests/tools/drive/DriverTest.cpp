/*
 * Runs the driver on short scripts held in strings and checks its exit status, its dumps and its
 * error text. One helper feeds a script and command-line options to a new driver and collects the
 * results, so the tests share no state. They cover dumping, solving a step in both ways, filming,
 * and the refusal of bad commands and options.
 */
#include "drive/Driver.h"

#include <gmock/gmock.h>

#include <sstream>

#include "support/ScratchFolder.h"

namespace cookplay {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// A dump is one line of output, so the number of entries is the number of dumps made.
struct Outcome {
  int status;
  std::vector<std::string> dumps;
  std::string errors;
};

Outcome drive(const std::string& script, const std::string& arguments = "") {
  std::istringstream commands(script);
  std::stringstream output;
  std::ostringstream errors;
  // The braces fix the order from left to right: the script has run before errors.str() is read.
  // The dumps start empty and are filled below.
  Outcome outcome{Driver(DriveOptions::parse(Words::of(arguments)), output).run(commands, errors), {}, errors.str()};
  for (std::string line; std::getline(output, line);) outcome.dumps.push_back(line);
  return outcome;
}

// The script holds an empty line, which must not count as a bad command. No time passes between
// the two dumps, so the second must list no events.
TEST(Driver, DumpsTheScreenAndOnlyTheNewEvents) {
  const Outcome outcome = drive("open 1 0\n\nwait 1\ndump\ndump\n");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_THAT(
      outcome.dumps,
      ElementsAre(AllOf(StartsWith(R"({"screen": "NoddlesView", "scenes": 1, "level": 1, "step": 0, "sprites")"),
                        HasSubstr(R"({"image": "Common_hand.png", "box": [)"),
                        HasSubstr(R"("screen NoddlesView")")),
                  testing::EndsWith(R"("events": []})")));
}

TEST(Driver, SolvesAndFilmsAStep) {
  const ScratchFolder folder;
  // The picture's name has a space in it, so the command must take the rest of its line as one
  // name.
  const Outcome outcome = drive("open 1 0\nsolve\nshot " + folder.path("at last.png") + "\ndump\n",
                                "--film " + folder.path("dough") + " --film-every 8");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_THAT(outcome.dumps, ElementsAre(HasSubstr("SettingItem_next.png")));
  for (const char* name : {"dough-000.png", "dough-001.png", "at last.png"}) {
    EXPECT_TRUE(std::filesystem::exists(folder.path(name))) << name;
  }
  // Numbers start at 000, so this fails if the film runs on to a twenty-first picture.
  EXPECT_FALSE(std::filesystem::exists(folder.path("dough-020.png")));
}

// The sign of success is the same as for the ordinary solver: the next button's picture is in the
// dump.
TEST(Driver, SolvesByTheHandWhenAsked) {
  const Outcome outcome = drive("open 1 3\nsolve\ndump\n", "--by-hand");
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_THAT(outcome.dumps, ElementsAre(HasSubstr("SettingItem_next.png")));
}

// The range of steps depends on the level: step 3 is refused for level 4, though the test above
// opens it for level 1. Both nan and 1e300 can be read as numbers, and must still be refused.
TEST(Driver, StopsAtABadCommandAndSaysWhy) {
  const std::pair<std::string, std::string> cases[] = {
      {"dump", "line 1 (dump): the first command must be launch, open or show"},
      {"show Kitchen", "unknown screen"},
      {"open 8 0", "expected a level from 1 to 7"},
      {"open 4 3", "expected a step from 0 to 2"},
      {"open 1 0.5", "not \"0.5\""},
      {"launch\njump", "line 2 (jump): unknown command"},
      {"launch\ndown 10", "expected y"},
      {"launch\ndown nan 10", "expected x"},
      {"launch\nwait -1", "expected seconds"},
      {"launch\nwait 1e300", "expected seconds"},
      {"launch\nwait 1 2", "unexpected \"2\""},
      {"launch\nshot", "expected a file name"},
      {"launch\nshot /no/such/folder/a.png", "cannot write"},
      {"launch\nsolve", "line 2 (solve): "},
  };
  for (const auto& [script, reason] : cases) {
    // A dump follows each bad command. That none is printed shows that the script stopped at the
    // error and did not carry on.
    const Outcome outcome = drive(script + "\ndump\n");
    EXPECT_NE(outcome.status, 0) << script;
    EXPECT_THAT(outcome.errors, HasSubstr(reason));
    EXPECT_THAT(outcome.dumps, testing::IsEmpty()) << script;
  }
}

TEST(Driver, RefusesBadOptions) {
  // These are options with their value left out, with a negative or wordy value where a number is
  // due, and one that does not exist.
  for (const char* arguments : {"--seed", "--seed -1", "--seed many", "--film", "--film-every soon", "--fast"}) {
    EXPECT_THROW(DriveOptions::parse(Words::of(arguments)), std::runtime_error) << arguments;
  }
}

}  // namespace
}  // namespace cookplay
