/*
 * Runs particle emitters in a headless engine and judges them by the quads that reach the draw
 * list, one for each live particle. A test turns a few numbers into a plist in the scratch folder,
 * adds an emitter that reads it, lets simulated time pass and checks the count, place or colour of
 * the quads. The last test does without the fixture and goes through the built assets instead.
 */
#include "engine/Emitter.h"

#include <map>

#include "engine/EngineFixture.h"

namespace cookplay {
namespace {

// The midpoint of two opposite corners is the centre however the quad is turned or scaled.
Point centreOf(const Quad& quad) { return (quad.corners[0] + quad.corners[2]) * 0.5; }

class EmitterTest : public EngineFixture {
 protected:
  static std::string plistOf(const std::map<std::string, double>& numbers) {
    std::string text = "<plist><dict><key>pictures</key><array><string>square.png</string></array>";
    // to_string writes six decimals, so 20 becomes "20.000000". The "wordy" case below relies on
    // finding "20" in that text.
    for (const auto& [key, number] : numbers)
      text += "<key>" + key + "</key><real>" + std::to_string(number) + "</real>";
    return text + "</dict></plist>";
  }

  Emitter* addEmitter(Node& parent, const Placement& placement, const std::map<std::string, double>& numbers,
                      Emitter::Start start = Emitter::Start::Running) {
    folder.write("effect.plist", plistOf(numbers));
    return parent.add<Emitter>(placement, "effect.plist", start);
  }
};

TEST_F(EmitterTest, FlowsUntilStoppedAndThenLetsItsParticlesFinish) {
  Emitter* emitter = addEmitter(*scene, {}, {{"rate", 20}, {"life", 1}}, Emitter::Start::Stopped);
  pass(1s);
  EXPECT_FALSE(emitter->isActive());
  EXPECT_THAT(drawn(), IsEmpty());

  emitter->restart();
  pass(5s);
  EXPECT_TRUE(emitter->isActive());
  // Once a full life has passed, births balance deaths: 20 a second, living 1 s each, make 20 at a
  // time.
  EXPECT_NEAR(drawn().size(), 20, 1);

  emitter->stop();
  pass(0.5s);
  // Half of the particles have outlived their second 0.5 s after the stop, and at 1.1 s the last
  // are gone.
  EXPECT_NEAR(drawn().size(), 10, 1);
  pass(0.6s);
  EXPECT_THAT(drawn(), IsEmpty());
}

TEST_F(EmitterTest, BurstEndsByItselfAndARestartLeavesItWhereItWas) {
  Emitter* emitter = addEmitter(*scene, {.at = {10, 10}}, {{"burst", 3}, {"duration", 0}});
  pass(0.15s);
  EXPECT_FALSE(emitter->isActive());
  emitter->restart();
  // The move comes after the restart but before the next frame. The three old particles must stay
  // at (10, 10) and the three new ones start at (500, 500), which makes six quads, the old ones
  // first.
  emitter->setPosition({500, 500});
  frame();
  const auto quads = drawn();
  ASSERT_EQ(quads.size(), 6);
  EXPECT_THAT(centreOf(quads.front()), isNear({10, 10}));
  EXPECT_THAT(centreOf(quads.back()), isNear({500, 500}));
}

TEST_F(EmitterTest, FlightIsTheSameAtAnyFrameRateAndTurnsWithTheParents) {
  for (const Seconds step : {frameTime, Seconds{0.1}}) {
    auto* bottle = scene->add<Node>({.at = {300, 300}, .scale = 2, .rotation = 120});
    addEmitter(*bottle, {.rotation = -30}, {{"burst", 1}, {"speed", 100}, {"gravityY", -80}, {"size", 10}});
    pass(0.5s, step);
    // (50, -10) in the emitter's space, doubled and turned a quarter clockwise.
    const Quad quad = drawn().at(0);
    // Speed gives 100 * 0.5 = 50 and gravity -80 * 0.5 * 0.5 / 2 = -10. The rotations add up to
    // 120 - 30 = 90, which takes (50, -10) to (-10, -50). Doubled and added to (300, 300), that is
    // (280, 200).
    EXPECT_THAT(centreOf(quad), isNear({280, 200}));
    EXPECT_NEAR(distance(quad.corners[0], quad.corners[1]), 20, 1e-6);
    // Hiding the parent hides the particles too, and keeps this round's quad out of the next
    // round's drawn().
    bottle->setVisible(false);
    EXPECT_THAT(drawn(), IsEmpty());
  }
}

TEST_F(EmitterTest, ColoursBlendOverTheLifeAndFadeOut) {
  addEmitter(*scene, {}, {{"burst", 1}, {"fadeOut", 0.5}})->setColors({200, 0, 0}, {0, 100, 0});
  // Twelve steps of 1/16 s are exact in binary, so the colour can be compared exactly. At 0.75 of
  // the life, red is 200 * 0.25 = 50 and green 100 * 0.75 = 75, and half of the fade has run.
  pass(0.75s, 0.0625s);
  EXPECT_EQ(drawn().at(0).color, (Color{50, 75, 0, opaque / 2}));
}

TEST_F(EmitterTest, RepeatsWithItsSeedAndLeavesTheGamesChanceAlone) {
  const auto play = [this](std::uint32_t seed) {
    startEngine(seed);
    addEmitter(*scene, {}, {{"burst", 5}, {"speed", 100}, {"angleVariance", 180}});
    pass(0.5s);
    return centreOf(drawn().back());
  };
  EXPECT_EQ(play(7), play(7));
  const Point other = play(8);
  EXPECT_NE(play(7), other);
  // The engine of the last play, seeded with 7, is still up. Its first number equals that of a
  // fresh Random(7) only if the emitter drew nothing from it.
  EXPECT_EQ(game->random().real(0, 1), Random(7).real(0, 1));
}

TEST_F(EmitterTest, BadDefinitionIsReportedOnceAndEmitsNothing) {
  const std::string whole = plistOf({{"rate", 20}});
  const std::map<std::string, std::string> files{
      {"cut.plist", whole.substr(0, whole.size() / 2)},
      {"pictureless.plist", "<plist><dict/></plist>"},
      {"wordy.plist", std::string(whole).replace(whole.find("20"), 2, "many")},
      {"flood.plist", plistOf({{"rate", 1e12}})},
      {"lifeless.plist", plistOf({{"rate", 20}, {"life", 0}})},
  };
  for (const auto& [name, text] : files) {
    folder.write(name, text);
    scene->add<Emitter>({}, name);
    scene->add<Emitter>({}, name);
    // Two emitters share each bad file, yet exactly one warning may come.
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(name)));
  }
  scene->add<Emitter>({}, "absent.plist");
  EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("absent.plist")));
  pass(0.5s);
  EXPECT_THAT(drawn(), IsEmpty());
}

TEST(BuiltEffects, EachLoadsWithItsPicturesAndEmits) {
  HeadlessPlatform platform;
  Engine game(platform.services(), 1);
  int effects = 0;
  for (const auto& file : std::filesystem::directory_iterator(builtAssetsPath())) {
    if (file.path().extension() != ".plist") continue;
    ++effects;
    Scene scene;
    scene.add<Emitter>({}, file.path().filename().string());
    scene.advance(0.1s);
    DrawList list;
    scene.drawTree(list);
    EXPECT_FALSE(list.items.empty()) << file;
  }
  // Without this the test would pass on a folder that holds no effects.
  EXPECT_GT(effects, 0);
  EXPECT_THAT(platform.warnings, IsEmpty());
}

}  // namespace
}  // namespace cookplay
