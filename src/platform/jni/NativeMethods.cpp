/*
 * Ties static Java methods to C++ functions while the program runs. `registerCallbacks` goes
 * through `registerNative` once for each callback, and the callbacks ignore their Java arguments
 * and pass straight on to `NativeBridge` or `Promora`.
 */
#include "platform/jni/NativeMethods.h"

#include "bridge/NativeBridge.h"
#include "bridge/Promora.h"

namespace cookplay {
namespace {

using Callback = void(JNICALL*)(JNIEnv*, jclass);

void JNICALL soundOn(JNIEnv*, jclass) { NativeBridge::SoundOn(); }

void JNICALL soundOff(JNIEnv*, jclass) { NativeBridge::SoundOff(); }

// JNI takes a bare function address with no data beside it, so each listener method needs an
// instantiation of its own.
template <void (PromoraRewardListener::*report)()>
void JNICALL reportReward(JNIEnv*, jclass) {
  Promora::tellRewardListener(report);
}

}  // namespace

void registerCallbacks(JNIEnv& env) {
  const auto bind = [&env](const JavaClass& owner, const char* name, Callback callback) {
    registerNative(env, owner, name, "()V", reinterpret_cast<void*>(callback));
  };
  using Listener = PromoraRewardListener;
  bind(hostActivity, "soundOn", soundOn);
  bind(hostActivity, "soundOff", soundOff);
  bind(promoraRewardedAdmob, "PromoraOnRewardADLoaded", reportReward<&Listener::rewardAdLoaded>);
  bind(promoraRewardedAdmob, "PromoraOnRewardAdFailedToLoad", reportReward<&Listener::rewardAdFailedToLoad>);
  bind(promoraRewardedAdmob, "PromoraOnUserEarnedReward", reportReward<&Listener::userEarnedReward>);
}

// The strings are copies because `JNINativeMethod` wants pointers to writable characters.
void registerNative(JNIEnv& env, const JavaClass& owner, std::string name, std::string signature, void* function) {
  if (jclass found = env.FindClass(owner.path().c_str())) {
    const JNINativeMethod method{name.data(), signature.data(), function};
    env.RegisterNatives(found, &method, 1);
    env.DeleteLocalRef(found);
  }
  // An unknown class or method leaves an exception pending, which would get in the way of the next
  // binding.
  env.ExceptionClear();
}

}  // namespace cookplay
