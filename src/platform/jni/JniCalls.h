// Calls static Java methods over JNI, looking each one up anew every time. Whatever Java does, a call leaves no
// exception pending and no reference behind; a method that fails is reported once.
//
// It is for the thread that its JNI environment belongs to, and must not outlive its log.
#pragma once

#include <jni.h>

#include <functional>
#include <set>

#include "engine/JavaCalls.h"
#include "engine/Log.h"

namespace cookplay {

class JniCalls final : public JavaCalls {
 public:
  JniCalls(JNIEnv& env, Log& log) : env(env), log(log) {}

  void call(const JavaCall& call) override;
  std::optional<int> askInt(const JavaCall& call) override;
  std::optional<bool> askBool(const JavaCall& call) override;
  std::optional<std::string> askText(const JavaCall& call) override;

 private:
  using Invocation = std::function<void(jclass, jmethodID, const jvalue*)>;

  // Finds the method that returns `resultType` and hands it to `invocation`. False if it is missing or throws.
  bool invoke(const JavaCall& call, std::string_view resultType, const Invocation& invocation);
  // Clears Java's exception, and returns false.
  bool fail(const JavaCall& call, std::string_view problem);

  JNIEnv& env;
  Log& log;
  std::set<std::string> reported;
};

}  // namespace cookplay
