/*
 * Each public call pairs a JNI type code with a lambda around the matching `CallStatic...MethodA`,
 * and `invoke` does the rest in a fixed order: open a reference frame, find the class and method,
 * convert the arguments, run the lambda, check for an exception. Whatever goes wrong there ends in
 * `fail`, and an asking caller gets an empty optional. A lambda must take what it needs out of
 * Java before it returns, because the frame closes with `invoke`.
 */
#include "platform/jni/JniCalls.h"

#include "platform/jni/JniText.h"

namespace cookplay {
namespace {

constexpr std::string_view voidType = "V";
constexpr std::string_view intType = "I";
constexpr std::string_view boolType = "Z";
constexpr std::string_view textType = "Ljava/lang/String;";

// Releases every local reference that is made while it lives. The whole game runs inside one native method, so Java
// would not get round to that before the end.
class LocalFrame {
 public:
  LocalFrame(JNIEnv& env, jint capacity) : env(env), pushed(env.PushLocalFrame(capacity) == JNI_OK) {}
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() {
    if (pushed) env.PopLocalFrame(nullptr);
  }

  explicit operator bool() const { return pushed; }

 private:
  JNIEnv& env;
  bool pushed;
};

// Enough for the class, each argument and the answer.
jint referencesFor(const JavaCall& call) { return static_cast<jint>(call.arguments.size() + 2) * referencesPerText; }

// An int and a text argument with a boolean result give "(ILjava/lang/String;)Z". Java looks a
// method up by this exact string, so one with another result type counts as missing.
std::string signatureOf(const JavaCall& call, std::string_view resultType) {
  std::string signature = "(";
  for (const JavaArgument& argument : call.arguments) {
    signature += std::holds_alternative<int>(argument) ? intType : textType;
  }
  return signature.append(")").append(resultType);
}

jvalue toJava(JNIEnv& env, const JavaArgument& argument) {
  if (const int* number = std::get_if<int>(&argument)) return {.i = *number};
  return {.l = toJavaText(env, std::get<std::string>(argument))};
}

}  // namespace

void JniCalls::call(const JavaCall& call) {
  invoke(call, voidType, [this](auto... target) { env.CallStaticVoidMethodA(target...); });
}

std::optional<int> JniCalls::askInt(const JavaCall& call) {
  int answer = 0;
  if (!invoke(call, intType, [&](auto... target) { answer = env.CallStaticIntMethodA(target...); })) return {};
  return answer;
}

std::optional<bool> JniCalls::askBool(const JavaCall& call) {
  bool answer = false;
  if (!invoke(call, boolType, [&](auto... target) { answer = env.CallStaticBooleanMethodA(target...); })) return {};
  return answer;
}

std::optional<std::string> JniCalls::askText(const JavaCall& call) {
  std::optional<std::string> answer;
  invoke(call, textType, [&](auto... target) {
    // This reference dies with the frame in `invoke`, so the text is copied out here. A null one
    // leaves the answer empty and is not reported as a failure.
    jobject text = env.CallStaticObjectMethodA(target...);
    if (!env.ExceptionCheck()) answer = fromJavaText(env, text);
  });
  return answer;
}

bool JniCalls::invoke(const JavaCall& call, std::string_view resultType, const Invocation& invocation) {
  const LocalFrame frame(env, referencesFor(call));
  if (!frame) return fail(call, "cannot be called: Java is out of memory");

  jclass owner = env.FindClass(call.classPath.c_str());
  const std::string signature = signatureOf(call, resultType);
  jmethodID method = owner ? env.GetStaticMethodID(owner, call.method.c_str(), signature.c_str()) : nullptr;
  if (!method) return fail(call, "is missing");

  std::vector<jvalue> arguments;
  for (const JavaArgument& argument : call.arguments) {
    arguments.push_back(toJava(env, argument));
    // JNI allows hardly any call while an exception is pending, so a failed conversion must end
    // the loop before the next one starts.
    if (env.ExceptionCheck()) return fail(call, "cannot be called: Java is out of memory");
  }
  invocation(owner, method, arguments.data());
  if (env.ExceptionCheck()) return fail(call, "threw an exception");
  return true;
}

bool JniCalls::fail(const JavaCall& call, std::string_view problem) {
  env.ExceptionClear();
  const std::string name = call.classPath + "." + call.method;
  // `insert` succeeds only the first time. The name holds no signature, so overloads, and
  // different problems of one method, share a single warning.
  if (reported.insert(name).second) log.warning("Java method " + name + " " + std::string(problem));
  return false;
}

}  // namespace cookplay
