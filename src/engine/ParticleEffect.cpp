/*
 * Turns a plist file into an effect in three steps: the XML is parsed, the value of each known key
 * is converted by the type of the field it fills, and the finished effect is checked. Unknown keys
 * are ignored. Bad content at any step throws Damage, which load turns into a report and an effect
 * with default values, so a half-read one never gets out.
 */
#include "engine/ParticleEffect.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

namespace cookplay {
namespace {

constexpr double mostParticles = 5000;

// A type of its own, so that load catches bad content and lets other exceptions pass.
struct Damage : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// True if the whole text is one number.
template <class Number, class... Base>
bool parse(std::string_view text, Number& number, Base... base) {
  // Reading must stop exactly at the end: "12px" stops at the p and is refused, and so is an empty
  // text.
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number, base...);
  return error == std::errc{} && end == last;
}

void convert(pugi::xml_node value, double& number) {
  // The parser also accepts "inf" and "nan", which the second test keeps out.
  if (!parse(value.child_value(), number) || !std::isfinite(number)) throw Damage("a number is unreadable");
}

// A plist writes a truth value as an empty element named true or false, so the name is read and
// not the content.
void convert(pugi::xml_node value, bool& flag) { flag = std::string_view(value.name()) == "true"; }

void convert(pugi::xml_node value, std::string& text) { text = value.child_value(); }

void convert(pugi::xml_node value, Color& color) {
  std::string text = value.child_value();
  if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
  std::uint32_t bytes = 0;
  if (text.size() != std::string_view("#rrggbbaa").size() || !parse(text.substr(1), bytes, 16)) {
    throw Damage("a colour is unreadable");
  }
  // "#ff8000" has become "#ff8000ff" by now, which gives red 255, green 128, blue 0 and alpha 255.
  const auto byte = [bytes](int shift) { return static_cast<std::uint8_t>(bytes >> shift); };
  color = {byte(24), byte(16), byte(8), byte(0)};
}

template <class T>
void convert(pugi::xml_node value, std::optional<T>& optional) {
  convert(value, optional.emplace());
}

template <class T>
void convert(pugi::xml_node array, std::vector<T>& list) {
  // The file's list replaces the default one, so the default white does not mix with its colours.
  list.clear();
  for (const pugi::xml_node value : array) convert(value, list.emplace_back());
}

// In a plist dictionary, each key is followed by its value.
struct Dictionary {
  pugi::xml_node entries;

  template <class T>
  void read(const std::string& key, T& field) const {
    for (const pugi::xml_node entry : entries.children("key")) {
      // The search goes on after a match, so the last of several equal keys wins.
      if (key == entry.child_value()) convert(entry.next_sibling(), field);
    }
  }

  void read(const std::string& key, Varied& field) const {
    read(key, field.mean);
    read(key + "Variance", field.variance);
  }
};

ParticleEffect effectOf(const Dictionary& keys) {
  ParticleEffect effect;
  bool additive = false;
  keys.read("pictures", effect.pictures);
  keys.read("colors", effect.colors);
  keys.read("endColor", effect.endColor);
  keys.read("additive", additive);
  keys.read("burst", effect.burst);
  keys.read("rate", effect.rate);
  keys.read("duration", effect.duration);
  keys.read("life", effect.life);
  keys.read("x", effect.x);
  keys.read("y", effect.y);
  keys.read("angle", effect.angle);
  keys.read("speed", effect.speed);
  keys.read("gravityX", effect.gravityX);
  keys.read("gravityY", effect.gravityY);
  keys.read("drag", effect.drag);
  keys.read("size", effect.size);
  keys.read("growth", effect.growth);
  keys.read("tilt", effect.tilt);
  keys.read("spin", effect.spin);
  keys.read("followsPath", effect.followsPath);
  keys.read("fadeIn", effect.fadeIn);
  keys.read("fadeOut", effect.fadeOut);
  effect.blend = additive ? Blend::Additive : Blend::Normal;
  return effect;
}

void check(const ParticleEffect& effect) {
  if (effect.pictures.empty() || effect.colors.empty()) throw Damage("it needs a picture and a colour");
  // A life of 2 with a variance of 0.5 gives 1.5 to 2.5 seconds; a variance of 2 could give 0. The
  // variance may be written as negative, hence the absolute value.
  if (effect.life.mean <= std::abs(effect.life.variance)) throw Damage("a particle may have no life");
  if (effect.burst < 0 || effect.rate < 0 || effect.drag < 0) throw Damage("an amount is negative");
  // A burst of 100 and a rate of 200 with a life of 3 count as 700. Shorter lives count as one
  // second, so this also limits the rate itself.
  if (effect.burst + effect.rate * std::max(effect.life.mean, 1.0) > mostParticles) {
    throw Damage("it has too many particles");
  }
}

}  // namespace

ParticleEffect ParticleEffect::load(AssetFolder& assets, std::string_view name) {
  const auto path = assets.find(name);
  if (!path) return {};
  try {
    pugi::xml_document document;
    if (const auto parsed = document.load_file(path->c_str()); !parsed) throw Damage(parsed.description());
    // Without a plist or dict element the nodes are null and hold no keys, so the check refuses
    // the file for its lack of pictures.
    ParticleEffect effect = effectOf({document.child("plist").child("dict")});
    check(effect);
    return effect;
  } catch (const Damage& damage) {
    assets.report(name, std::string("is not a particle effect: ") + damage.what());
    return {};
  }
}

}  // namespace cookplay
