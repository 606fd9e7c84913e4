/*
 * Builds the small world that the engine tests run in: two tiny picture files, an engine on a
 * headless platform and one running scene. Time moves only when a test asks for frames, and
 * touches are handed to the engine and then given a frame to take effect. Notes and warnings pile
 * up in lists until a test takes them.
 */
#include "engine/EngineFixture.h"

#include <cmath>

namespace cookplay {
namespace {

// As much of a PNG file as the engine reads: the header and the end, whole, but no pixels and no checksums.
std::string pngWithoutPixels(int width, int height) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes; as a plain C string the text would end at the first one.
  std::string bytes = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s;
  for (const int units : {width, height}) {
    // PNG stores numbers with the highest byte first. The width lands at offset 16 and the height
    // at 20.
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(units * COOKPLAY_PIXELS_PER_UNIT >> shift);
  }
  return bytes + "\x08\x06\0\0\0"s + "\0\0\0\0"s + "\0\0\0\0IEND\0\0\0\0"s;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, Point point) {
  return stream << "(" << point.x << ", " << point.y << ")";
}

testing::Matcher<Point> isNear(Point expected, double tolerance) {
  return testing::AllOf(testing::Field("x", &Point::x, testing::DoubleNear(expected.x, tolerance)),
                        testing::Field("y", &Point::y, testing::DoubleNear(expected.y, tolerance)));
}

EngineFixture::EngineFixture() {
  folder.write("square.png", pngWithoutPixels(100, 100));
  folder.write("wide.png", pngWithoutPixels(200, 50));
  startEngine(1);
}

// The members are still alive here, so this sees the warnings up to now but not those of the
// engine's own end.
EngineFixture::~EngineFixture() { EXPECT_THAT(platform.warnings, IsEmpty()); }

void EngineFixture::startEngine(std::uint32_t seed) {
  // This destroys the old engine first, so pointers into it die. The platform stays, and with it
  // whatever was saved.
  game.emplace(platform.services(), seed);
  game->scenes().replace(std::make_unique<Scene>());
  // A scene change waits for the end of a frame, so this one only puts the scene in place.
  frame();
  frame();  // A scene's first frame is cut short.
  scene = game->scenes().running();
}

void EngineFixture::pass(Seconds time, Seconds step) {
  // Rounding matters because 0.5 s over 1/60 s may come out just under 30, and truncation would
  // lose a frame.
  for (auto left = std::lround(time / step); left > 0; --left) frame(step);
}

void EngineFixture::down(Point point) {
  game->touchDown(point);
  frame();
}

void EngineFixture::move(Point point) {
  game->touchMove(point);
  frame();
}

void EngineFixture::up(Point point) {
  game->touchUp(point);
  frame();
}

Closure EngineFixture::note(const std::string& line) {
  return [this, line] { notes.push_back(line); };
}

TouchClaim Listener::touchBegan(Point world) {
  // Noted before the closure runs, so that the touch comes ahead of whatever onDown notes.
  record("down", world.x);
  onDown();
  return claim;
}

void Listener::record(const std::string& event, double number) {
  notes.push_back(name + " " + event + " " + std::to_string(std::lround(number)));
}

}  // namespace cookplay
