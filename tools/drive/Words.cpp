/*
 * Splits text into words and hands them out from the front, each taken once, with an exception
 * when one is missing or left over.
 */
#include "drive/Words.h"

#include <iterator>

namespace cookplay {

Words Words::of(const std::string& line) {
  std::istringstream stream(line);
  return Words({std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()});
}

void Words::expectEnd() const {
  if (!isEmpty()) throw std::runtime_error("unexpected \"" + words.front() + "\"");
}

std::string Words::take(const std::string& expected) {
  if (isEmpty()) throw std::runtime_error("expected " + expected);
  std::string word = std::move(words.front());
  words.pop_front();
  return word;
}

std::string Words::takeRest(const std::string& expected) {
  // The first `take` is outside the loop, so that an empty rest throws.
  std::string rest = take(expected);
  while (!isEmpty()) rest += ' ' + take(expected);
  return rest;
}

}  // namespace cookplay
