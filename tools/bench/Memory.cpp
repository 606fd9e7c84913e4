// How much memory the game takes, and whether that grows.

#include <jni.h>

#include <fstream>

#include "bench/Figures.h"
#include "bench/WindowedGame.h"

namespace cookplay {
namespace {

constexpr int rounds = 10;
// Drawing only some frames shortens the rounds.
constexpr int drawEvery = 30;

// With the launcher's options, and the host loaded. It lasts as long as the process.
void startJava() {
  std::vector<std::string> texts{COOKPLAY_JAVA_OPTIONS, std::string("-Djava.class.path=") + COOKPLAY_HOST_JAR};
  std::vector<JavaVMOption> options;
  options.reserve(texts.size());
  // The options point into the strings, so the strings must stay in place until the machine has
  // been created.
  for (std::string& text : texts) options.push_back({text.data(), nullptr});
  JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
  JavaVM* machine = nullptr;
  JNIEnv* env = nullptr;
  // The class is looked up only if the machine was created, since env is not set otherwise.
  if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK ||
      !env->FindClass("cookplay/HostActivity")) {
    throw std::runtime_error("Java does not start");
  }
}

// A line of the kernel's account of this process, in millions of bytes.
double megabytesOf(const std::string& label) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // The label must include its colon, as the file is read word by word. A line "VmRSS: 1000 kB"
    // gives 1000 * 1024 / 1e6, or 1.024.
    if (double kibibytes = 0; word == label && status >> kibibytes) return kibibytes * 1024 / 1e6;
  }
  throw std::runtime_error("the kernel does not tell " + label);
}

double residentNow() { return megabytesOf("VmRSS:"); }

double residentAtPeak() { return megabytesOf("VmHWM:"); }

// A picture without a texture has not been drawn yet. Items that are not quads, and quads without
// a picture, do not count.
bool showsNewPicture(const DrawList& list) {
  return std::ranges::any_of(list.items, [](const auto& item) {
    const Quad* const quad = std::get_if<Quad>(&item);
    return quad && quad->picture && !quad->picture->texture;
  });
}

}  // namespace

void measureMemory(Report& report) {
  startJava();
  WindowedGame game;
  // The counter lives in the lambda and goes up for each frame asked about, drawn or not. Frames
  // 30, 60 and so on are drawn in any case.
  game.isWorthDrawing = [frame = 0](const DrawList& list) mutable {
    return ++frame % drawEvery == 0 || showsNewPicture(list);
  };
  game.playToFirstDish();
  game.playRound();
  // Growth is measured from the end of a whole round, so what the first round loads belongs to the
  // base.
  const double afterFirst = residentNow();
  const double peakOfFirst = residentAtPeak();
  for (int round = 2; round <= rounds; ++round) game.playRound();
  const double afterLast = residentNow();

  // The peak covers the life of the process, including the start of Java.
  report.atMost(400, "MB", "Peak memory with the JVM", residentAtPeak());
  Report::note("resident, over " + std::to_string(rounds) + " rounds; in the first, " + amount(peakOfFirst, "MB"));
  Report::note("drawn: each frame that shows a picture not yet decoded, and one in " + std::to_string(drawEvery));
  // From 200 MB to 207 MB is a growth of 3.5%; a shrinking gives a negative figure, which meets
  // the budget.
  report.atMost(5, "%", "Growth from the first round to the last", (afterLast / afterFirst - 1) * 100);
  Report::note(amount(afterFirst, "MB") + " after the first, " + amount(afterLast, "MB") + " after the last");
}

}  // namespace cookplay
