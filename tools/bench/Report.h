// Prints figures beside their budgets, one a line, and remembers whether any was missed.
#pragma once

#include <string>
#include <string_view>

namespace cookplay {

class Report {
 public:
  void atMost(double budget, std::string_view unit, std::string_view name, double value);
  void atLeast(double budget, std::string_view unit, std::string_view name, double value);
  // Says more about the figure above.
  static void note(std::string_view text);

  bool hasMiss() const { return missed; }

 private:
  void print(std::string_view name, const std::string& value, const std::string& budget, bool isMet);

  bool missed = false;
};

// Rounded, with its unit: "0.0312 ms", "287 MB".
std::string amount(double value, std::string_view unit);

}  // namespace cookplay
