// The native methods that Java calls in the game.
#pragma once

#include <jni.h>

#include "bridge/JavaClasses.h"

namespace cookplay {

// Binds the host's `soundOn` and `soundOff`, and the SDK's three reward callbacks. Java may call them from any thread,
// before the launch and after the end too.
void registerCallbacks(JNIEnv& env);

// Binds one static native method. A host that does not declare it is taken not to need it.
void registerNative(JNIEnv& env, const JavaClass& owner, std::string name, std::string signature, void* function);

}  // namespace cookplay
