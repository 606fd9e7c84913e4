#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <memory>
#include <thread>
#include <vector>

// Only the sanitizer build has it. It returns 1 if it finds leaks.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::weak]] int __lsan_do_recoverable_leak_check();

namespace cookplay {
namespace {

constexpr std::uintptr_t pageBytes = 4096;
// A block of thread data that starts here is the one that the sanitizer's runtime can misread (SanitizerOptions.cpp).
constexpr std::uintptr_t misreadOffset = 16;

// Runs the leak check while a thread of its own holds thread data of the library at the misread place. Each thread
// takes a different number of small blocks first, so that its thread data lands elsewhere. False if none landed there.
bool checkWithThreadDataAtTheMisreadPlace(std::uintptr_t (*touchThreadData)()) {
  constexpr int attempts = 2048;
  constexpr int mostShift = 256;
  constexpr std::size_t smallBytes = 16;  // As large as the library's thread data, so they share the allocator's slots.
  for (int attempt = 0; attempt < attempts; ++attempt) {
    std::promise<std::uintptr_t> placed;
    std::promise<void> checked;
    const std::jthread holder([&] {
      std::vector<std::unique_ptr<char[]>> shift(attempt % mostShift);
      for (auto& block : shift) block = std::make_unique<char[]>(smallBytes);
      placed.set_value(touchThreadData());
      checked.get_future().wait();
    });
    const bool isMisreadPlace = placed.get_future().get() % pageBytes == misreadOffset;
    const int leaksFound = isMisreadPlace ? __lsan_do_recoverable_leak_check() : 0;
    checked.set_value();
    EXPECT_EQ(leaksFound, 0);
    if (isMisreadPlace) return true;
  }
  return false;
}

TEST(LeakCheck, SurvivesThreadDataOfALoadedLibraryWhereverItLies) {
  if (!__lsan_do_recoverable_leak_check) GTEST_SKIP() << "This build has no leak check.";
  void* const library = dlopen(COOKPLAY_THREAD_DATA_LIBRARY, RTLD_NOW);
  ASSERT_NE(library, nullptr) << dlerror();
  const auto touchThreadData = reinterpret_cast<std::uintptr_t (*)()>(dlsym(library, "touchThreadData"));
  ASSERT_NE(touchThreadData, nullptr);
  EXPECT_TRUE(checkWithThreadDataAtTheMisreadPlace(touchThreadData));
}

}  // namespace
}  // namespace cookplay
