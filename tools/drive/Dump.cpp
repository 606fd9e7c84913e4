/*
 * Writes the state of the running game as JSON, put together by hand in a string stream. The
 * screen and events come from the `Game` passed in, but scenes, level, step and sprites come from
 * the global engine and state, so that game has to be the one running. Dumping changes nothing;
 * the caller clears the events.
 */
#include "drive/Dump.h"

#include <cmath>
#include <iomanip>
#include <sstream>

#include "state/Levels.h"
#include "support/Player.h"

namespace cookplay {
namespace {

// Only quotes and backslashes are escaped, so the text must hold no line breaks or other control
// characters to be valid JSON.
void write(std::ostream& json, const std::string& text) { json << std::quoted(text); }

// To a hundredth of a unit, and never as "-0".
double tidy(double units) { return std::round(units * 100) / 100 + 0.0; }

void write(std::ostream& json, const Sighting& sprite) {
  const auto [origin, size] = sprite.box;
  json << R"({"image": )" << std::quoted(sprite.image) << R"(, "box": [)" << tidy(origin.x) << ", " << tidy(origin.y)
       << ", " << tidy(size.width) << ", " << tidy(size.height) << R"(], "opacity": )" << sprite.opacity
       << R"(, "visible": )" << std::boolalpha << sprite.visible << '}';
}

// The type of the items picks the `write` above.
template <class T>
void writeList(std::ostream& json, const std::vector<T>& items) {
  json << '[';
  for (const T& item : items) {
    // The first item is known by its address and gets no comma; an empty list gives "[]".
    if (&item != items.data()) json << ", ";
    write(json, item);
  }
  json << ']';
}

}  // namespace

int currentStep() {
  // Null when the level has no step to point to.
  const int* const step = stepOf(state().WhichLevel);
  return step ? *step : 0;
}

std::string dump(const Game& game) {
  std::ostringstream json;
  json << R"({"screen": )" << std::quoted(game.screenName()) << R"(, "scenes": )" << engine().scenes().count()
       << R"(, "level": )" << state().WhichLevel << R"(, "step": )" << currentStep() << R"(, "sprites": )";
  writeList(json, Player::sprites());
  json << R"(, "events": )";
  writeList(json, game.platform.events);
  json << '}';
  return json.str();
}

}  // namespace cookplay
