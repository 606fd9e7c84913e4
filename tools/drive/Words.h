// The words of a command or a command line, taken from the front. A word that is missing, malformed or left over
// throws a `std::runtime_error` that says what was expected.
#pragma once

#include <charconv>
#include <deque>
#include <sstream>
#include <stdexcept>
#include <string>

namespace cookplay {

class Words {
 public:
  explicit Words(std::deque<std::string> words) : words(std::move(words)) {}
  // Splits at white space.
  static Words of(const std::string& line);

  bool isEmpty() const { return words.empty(); }
  void expectEnd() const;

  std::string take(const std::string& expected);
  // All that are left, and at least one, with a space between them.
  std::string takeRest(const std::string& expected);

  template <class Number>
  Number takeNumber(const std::string& expected, Number least, Number most) {
    const std::string word = take(expected);
    const char* const wordEnd = word.data() + word.size();
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), wordEnd, number);
    if (error == std::errc{} && end == wordEnd && least <= number && number <= most) return number;
    std::ostringstream problem;
    problem << "expected " << expected << " from " << least << " to " << most << ", not \"" << word << '"';
    throw std::runtime_error(problem.str());
  }

 private:
  std::deque<std::string> words;
};

}  // namespace cookplay
