#include "platform/jni/CheckedJvm.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace cookplay {
namespace {

std::mutex complaintsMutex;
std::string complaints;

// It is printed as well, because the worst complaints end the process.
jint JNICALL keepComplaint(FILE* stream, const char* format, va_list arguments) {
  std::array<char, 1024> text{};
  const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
  std::fputs(text.data(), stream);
  const std::lock_guard lock(complaintsMutex);
  complaints += text.data();
  return length;
}

JNIEnv* startJvm() {
  std::string classPath = "-Djava.class.path=" COOKPLAY_CLASS_PATH;
  std::string checkJni = "-Xcheck:jni";
  std::string interpret = "-Xint";
  std::string collector = "-XX:+UseSerialGC";
  std::string noStatistics = "-XX:-UsePerfData";
  std::string printHook = "vfprintf";
  std::array options{JavaVMOption{classPath.data(), nullptr},
                     JavaVMOption{checkJni.data(), nullptr},
                     JavaVMOption{interpret.data(), nullptr},
                     JavaVMOption{collector.data(), nullptr},
                     JavaVMOption{noStatistics.data(), nullptr},
                     JavaVMOption{printHook.data(), reinterpret_cast<void*>(keepComplaint)}};
  JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
  JavaVM* machine = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
    throw std::runtime_error("Java does not start");
  }
  return env;
}

}  // namespace

JNIEnv& checkedJvm() {
  static JNIEnv* const env = startJvm();
  return *env;
}

std::string takeJvmComplaints() {
  const std::lock_guard lock(complaintsMutex);
  return std::exchange(complaints, {});
}

}  // namespace cookplay

// The address sanitizer looks this up. Java provokes segmentation faults on purpose, and what it allocates would all
// count as leaked; whether the game leaks Java's objects, the tests ask Java's own collector.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" JNIEXPORT const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }
