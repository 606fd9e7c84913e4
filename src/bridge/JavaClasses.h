// The Java classes that the game calls, and how a call of one is spelled. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace cookplay {

// The static methods of one class. A question that Java leaves unanswered gives nothing, false or empty text.
class JavaClass {
public:
  constexpr explicit JavaClass(std::string_view path) : path(path) {}

  void call(std::string method, std::vector<JavaArgument> arguments = {}) const {
    java().call({std::string(path), std::move(method), std::move(arguments)});
  }
  std::optional<int> askInt(std::string method) const { return java().askInt({std::string(path), std::move(method)}); }
  bool askBool(std::string method) const {
    return java().askBool({std::string(path), std::move(method)}).value_or(false);
  }
  std::string askText(std::string method, std::vector<JavaArgument> arguments = {}) const {
    return java().askText({std::string(path), std::move(method), std::move(arguments)}).value_or("");
  }

private:
  static JavaCalls& java() { return engine().platform().java; }

  std::string_view path;
};

inline constexpr JavaClass hostActivity{"cookplay/HostActivity"};
inline constexpr JavaClass promoraSdk{"cookplay/PromoraSdk"};

}  // namespace cookplay
