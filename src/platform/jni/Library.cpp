// The way into libcookplay.so: Java loads the library, and then runs the game through `HostActivity.runGame`.

#include <clocale>
#include <cstdlib>

#include "app/GameApp.h"
#include "platform/jni/JniCalls.h"
#include "platform/jni/JniText.h"
#include "platform/jni/NativeMethods.h"
#include "platform/sdl/ConsoleLog.h"
#include "platform/sdl/Desktop.h"

namespace cookplay {
namespace {

jint JNICALL runGame(JNIEnv* env, jclass, jstring assetsFolder) {
  const std::optional<std::string> assetsPath = fromJavaText(*env, assetsFolder);
  if (!assetsPath) return EXIT_FAILURE;

  // Java has put the user's locale in force, in which "0.5" in the store or a particle definition may be no number.
  std::setlocale(LC_NUMERIC, "C");

  ConsoleLog log;
  JniCalls java(*env, log);
  return runDesktop(*assetsPath, java, [] { return std::make_unique<GameApp>(); });
}

}  // namespace
}  // namespace cookplay

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
  using namespace cookplay;
  JNIEnv* env = nullptr;
  if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  registerNative(*env, hostActivity, "runGame", "(Ljava/lang/String;)I", reinterpret_cast<void*>(runGame));
  registerCallbacks(*env);
  return JNI_VERSION_1_6;
}
