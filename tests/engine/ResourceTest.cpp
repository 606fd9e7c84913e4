/*
 * Checks how the engine deals with pictures that it cannot use and when it writes the store. The
 * bad pictures are cut or patched from the fixture's valid square.png, so each has one fault.
 * Saves are counted on the platform, which outlives the engine and so lets a second one read what
 * the first saved.
 */
#include "engine/EngineFixture.h"

namespace cookplay {
namespace {

using ResourceTest = EngineFixture;

TEST_F(ResourceTest, BadPictureIsReportedOnceByNameAndPlayGoesOn) {
  const ScratchFolder outside;
  // A valid picture, so that only its place outside the asset folder can be the reason to refuse
  // it.
  outside.write("secret.png", folder.read("square.png"));
  folder.write("text.png", "Long enough for a header, but not a picture.");
  const std::string square = folder.read("square.png");
  // Twenty bytes end after the width, before the height.
  folder.write("cut.png", square.substr(0, 20));
  // The last 12 bytes are the whole end chunk: length, name and checksum. The next case cuts into
  // the checksum alone.
  folder.write("endless.png", square.substr(0, square.size() - 12));
  folder.write("short.png", square.substr(0, square.size() - 2));
  // The 8 bytes at offset 16 are the width and the height, which become zero.
  folder.write("flat.png", std::string(square).replace(16, 8, 8, '\0'));
  const std::string climbing = std::filesystem::relative(outside.path("secret.png"), folder.path());

  for (const std::string& name : std::vector<std::string>{"absent.png",
                                                          "text.png",
                                                          "cut.png",
                                                          "endless.png",
                                                          "short.png",
                                                          "flat.png",
                                                          "..",
                                                          outside.path("secret.png"),
                                                          climbing}) {
    EXPECT_EQ(scene->add<Sprite>({}, name)->size(), Size{}) << name;
    // Dropping unused pictures must not bring the warning back for the second sprite.
    game->pictures().releaseUnused();
    scene->add<Sprite>({}, name);
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr(name)));
  }
  EXPECT_THAT(drawn(), IsEmpty());
}

TEST_F(ResourceTest, StoreIsSavedAtEachFlushAndAfterAFrameThatChangedIt) {
  scene->run([this] {
    game->store().set("plays", 1);
    game->store().set("plays", 2);
  });
  pass(0.1s);
  // Two changes in one frame make one save, and the frames after it, without a change, make none.
  EXPECT_EQ(platform.saves, 1);
  game->store().flush();
  // An explicit flush saves even though nothing has changed since.
  EXPECT_EQ(platform.saves, 2);

  startEngine(1);
  EXPECT_EQ(game->store().get<int>("plays"), 2);
  // The entry is an int, so asking for a bool gives false and not a converted 2.
  EXPECT_FALSE(game->store().get<bool>("plays"));
}

}  // namespace
}  // namespace cookplay
