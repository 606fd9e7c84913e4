// The Java classes that the game deals with.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JavaCalls.h"

namespace cookplay {

// The static methods of one class. A question that Java leaves unanswered gives nothing, false or empty text. Calls are
// for the main thread only.
class JavaClass {
 public:
  constexpr explicit JavaClass(std::string_view classPath) : classPath(classPath) {}

  // With slashes, as JNI spells it.
  std::string path() const { return std::string(classPath); }

  void call(std::string method, std::vector<JavaArgument> arguments = {}) const;
  std::optional<int> askInt(std::string method) const;
  bool askBool(std::string method) const;
  std::string askText(std::string method, std::vector<JavaArgument> arguments = {}) const;

 private:
  std::string_view classPath;
};

inline constexpr JavaClass hostActivity{"cookplay/HostActivity"};
inline constexpr JavaClass promoraSdk{"cookplay/PromoraSdk"};
inline constexpr JavaClass promoraRewardedAdmob{"cookplay/PromoraRewardedAdmob"};

}  // namespace cookplay
