/*
 * Prints measurements as aligned lines with their budgets and verdicts, and remembers whether any
 * budget was missed.
 */
#include "bench/Report.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace cookplay {

void Report::atMost(double budget, std::string_view unit, std::string_view name, double value) {
  // A value equal to its budget meets it.
  print(name, amount(value, unit), "at most " + amount(budget, unit), value <= budget);
}

void Report::atLeast(double budget, std::string_view unit, std::string_view name, double value) {
  print(name, amount(value, unit), "at least " + amount(budget, unit), value >= budget);
}

void Report::note(std::string_view text) { std::cout << "    " << text << std::endl; }

void Report::print(std::string_view name, const std::string& value, const std::string& budget, bool isMet) {
  constexpr int nameWidth = 48;
  constexpr int valueWidth = 12;
  constexpr int budgetWidth = 18;
  // The widths are minimums: a longer name is not cut, but pushes its line's other columns to the
  // right.
  std::cout << std::left << std::setw(nameWidth) << name << std::setw(valueWidth) << value << std::setw(budgetWidth)
            << budget << (isMet ? "met" : "MISSED") << std::endl;
  // Once set, this stays set, whatever later figures do.
  missed |= !isMet;
}

std::string amount(double value, std::string_view unit) {
  std::ostringstream text;
  // Below 100, three significant digits are kept, so 3.14159 becomes 3.14; from 100 on, whole
  // numbers are, so 123.6 becomes 124.
  if (std::abs(value) < 100) {
    text << std::setprecision(3) << value;
  } else {
    text << std::lround(value);
  }
  text << ' ' << unit;
  return text.str();
}

}  // namespace cookplay
