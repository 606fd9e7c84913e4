/*
 * Text crosses as an array of bytes: one way through Java's `new String(bytes, "UTF-8")`, the
 * other through `getBytes("UTF-8")`. Each step runs only if the one before it gave something,
 * because JNI forbids most calls while an exception is pending.
 */
#include "platform/jni/JniText.h"

namespace cookplay {
namespace {

constexpr const char* encodingName = "UTF-8";

}  // namespace

jobject toJavaText(JNIEnv& env, std::string_view text) {
  jclass stringClass = env.FindClass("java/lang/String");
  if (!stringClass) return nullptr;
  jmethodID constructor = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
  jstring encoding = constructor ? env.NewStringUTF(encodingName) : nullptr;
  // Counted in bytes, not characters: "é" makes 2.
  const auto length = static_cast<jsize>(text.size());
  jbyteArray bytes = encoding ? env.NewByteArray(length) : nullptr;
  if (!bytes) return nullptr;
  env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  return env.NewObject(stringClass, constructor, bytes, encoding);
}

std::optional<std::string> fromJavaText(JNIEnv& env, jobject text) {
  if (!text) return std::nullopt;
  jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  jstring encoding = getBytes ? env.NewStringUTF(encodingName) : nullptr;
  if (!encoding) return std::nullopt;
  auto* const bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, encoding));
  // Checked before the array is touched, since a `getBytes` that threw leaves none to measure.
  if (env.ExceptionCheck()) return std::nullopt;
  const jsize length = env.GetArrayLength(bytes);
  std::string converted(length, '\0');
  env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(converted.data()));
  return converted;
}

}  // namespace cookplay
