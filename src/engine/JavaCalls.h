// Calls of static Java methods, filled in by a platform. Main thread only; each call blocks until Java returns.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace cookplay {

using JavaArgument = std::variant<int, std::string>;

// The method's signature follows from the arguments and from the kind of answer that is asked for.
struct JavaCall {
  std::string classPath;  // With slashes, as JNI spells it.
  std::string method;
  std::vector<JavaArgument> arguments = {};
};

// There is no answer from a method that is missing, throws or returns null.
class JavaCalls {
 public:
  virtual ~JavaCalls() = default;

  virtual void call(const JavaCall& call) = 0;
  virtual std::optional<int> askInt(const JavaCall& call) = 0;
  virtual std::optional<bool> askBool(const JavaCall& call) = 0;
  virtual std::optional<std::string> askText(const JavaCall& call) = 0;
};

}  // namespace cookplay
