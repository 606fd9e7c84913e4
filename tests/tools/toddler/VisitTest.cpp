#include "toddler/Visit.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "drive/Driver.h"
#include "drive/Dump.h"
#include "support/ScratchFolder.h"

namespace cookplay {
namespace {

class EveryPlace : public testing::TestWithParam<int> {};

// A visit that fails leaves its transcript in the test's working folder.
TEST_P(EveryPlace, SurvivesAToddler) {
  const auto transcript = std::filesystem::absolute("toddler-" + std::to_string(GetParam()) + ".txt");
  ASSERT_NO_THROW(Visit(GetParam(), transcript).run()) << "To repeat it, see " << transcript;
  std::filesystem::remove(transcript);
}

INSTANTIATE_TEST_SUITE_P(, EveryPlace, testing::Range(0, Visit::places()), testing::PrintToStringParamName());

// The dump holds every sprite's box, and every sound and Java call since the start.
TEST(Visit, IsRepeatedExactlyByItsTranscript) {
  const ScratchFolder folder;
  for (const int seed : {0, 4, 7, Visit::places() - 1}) {
    std::string visited;
    {
      Visit visit(seed, folder.path("transcript"));
      visit.run();
      visited = dump(visit.game) + '\n';
    }
    const std::string transcript = folder.read("transcript");
    const std::size_t options = transcript.find("--");
    std::istringstream commands(transcript + "dump\n");
    std::ostringstream output;
    Driver driver(DriveOptions::parse(Words::of(transcript.substr(options, transcript.find('\n') - options))), output);
    driver.run(commands, output);
    EXPECT_EQ(output.str(), visited) << "seed " << seed;
  }
}

}  // namespace
}  // namespace cookplay
