// Between the game's UTF-8 and Java's strings. JNI's own "modified UTF-8" would garble every character beyond the basic
// plane, so Java's decoder does the work.
//
// Both functions leave local references behind for the caller's frame to release. If one fails, it gives null or
// nothing and leaves Java's exception pending.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace cookplay {

// The most local references that one conversion makes.
inline constexpr jint referencesPerText = 4;

jobject toJavaText(JNIEnv& env, std::string_view text);

// Nothing, and no exception, for a null string.
std::optional<std::string> fromJavaText(JNIEnv& env, jobject text);

}  // namespace cookplay
