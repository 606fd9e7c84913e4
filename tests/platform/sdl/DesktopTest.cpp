/*
 * Runs the desktop program as a whole through runDesktop, mostly on SDL's offscreen video driver,
 * and checks the input that reaches a node, the exit status, the lines on stderr and the files
 * left in the data folder. A test gives run() or play() a list of SDL events. A new ScriptedApp
 * pushes them into SDL's queue from its scene, the program turns them into touches and keys, and
 * Witness notes these in the fixture's diary. A timer then pushes the quit event, which ends the
 * run.
 */
#include "platform/sdl/Desktop.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ScopedVariable.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "platform/sdl/DesktopSystem.h"
#include "support/AssetPath.h"
#include "support/HeadlessPlatform.h"
#include "support/ScratchFolder.h"

namespace cookplay {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

using Diary = std::vector<std::string>;

// Writes down the input that reaches it.
class Witness final : public Node {
 public:
  explicit Witness(Diary& diary) : diary(diary) {}

  TouchClaim touchBegan(Point world) override {
    note("down", world);
    return TouchClaim::Claim;
  }
  void touchMoved(Point world) override { note("move", world); }
  void touchEnded(Point world) override { note("up", world); }
  void keyReleased(Key) override { diary.emplace_back("back"); }

 private:
  // Rounds to whole units, because a finger's place such as 0.1F is not exact and would spoil the
  // comparison of texts.
  void note(const std::string& what, Point world) {
    diary.push_back(what + " " + std::to_string(std::lround(world.x)) + " " + std::to_string(std::lround(world.y)));
  }

  Diary& diary;
};

// Stretches a design area of 100 x 100 over the window, sends the events to itself, and closes the window a little
// later.
class ScriptedApp final : public Application {
 public:
  // Long enough for the events, which are all pushed at once, to be worked through before the
  // window closes.
  static constexpr Seconds lifetime = 0.3s;

  ScriptedApp(std::vector<SDL_Event> events, Diary& diary) : events(std::move(events)), diary(diary) {}

  SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8, 0}; }
  void enterBackground() override { diary.emplace_back("background"); }
  void enterForeground() override { diary.emplace_back("foreground"); }

  bool launch() override {
    engine().platform().view.open("Test");
    engine().setDesignSize({100, 100});
    // A store without this entry must give 0, so the first run counts 1 and a second run on the
    // same store counts 2.
    engine().store().set("launches", engine().store().get<int>("launches") + 1);
    launches = engine().store().get<int>("launches");
    auto scene = std::make_unique<Scene>();
    scene->add<Witness>({}, diary);
    // Scheduled rather than sent at once, so that the scene with its Witness is already running
    // when the events arrive.
    scene->scheduleOnce(0s, [this] { std::ranges::for_each(events, send); });
    scene->scheduleOnce(lifetime, [] { send({.type = SDL_QUIT}); });
    engine().scenes().replace(std::move(scene));
    return true;
  }

  // Static, because runDesktop owns the app and the tests read the number after the run.
  static inline int launches = 0;  // As the store has counted them.

 private:
  static void send(SDL_Event event) { SDL_PushEvent(&event); }

  std::vector<SDL_Event> events;
  Diary& diary;
};

// Motion and button events are different members of SDL's union, so the one that belongs to the
// type must be filled. The position is in window pixels from the upper left.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 device = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{.type = type};
  if (type == SDL_MOUSEMOTION) {
    event.motion.which = device;
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.which = device;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

// SDL gives a finger's place as fractions of the window, from 0 to 1, counted from the upper left.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event event{.type = type};
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
  SDL_Event event{.type = type};
  event.key.keysym.sym = code;
  return event;
}

SDL_Event window(SDL_WindowEventID change) {
  SDL_Event event{.type = SDL_WINDOWEVENT};
  event.window.event = change;
  return event;
}

class DesktopTest : public testing::Test {
 protected:
  // The window looks for its icon among the assets, and warns when it is not there.
  DesktopTest() { std::filesystem::copy_file(builtAssetsPath() + "/icon.png", assets.path("icon.png")); }

  // Keeps what the run printed in errors, replacing the text of the run before. The diary is not
  // cleared, so a second run in the same test would add to it.
  int run(const std::string& assetsPath, const std::vector<SDL_Event>& events = {}) {
    testing::internal::CaptureStderr();
    const int status =
        runDesktop(assetsPath, host.services().java, [&] { return std::make_unique<ScriptedApp>(events, diary); });
    errors = testing::internal::GetCapturedStderr();
    return status;
  }

  Diary play(const std::vector<SDL_Event>& events) {
    EXPECT_EQ(run(assets.path(), events), 0) << errors;
    return diary;
  }

  ScratchFolder folder;
  ScratchFolder assets;
  ScopedVariable video{"SDL_VIDEODRIVER", "offscreen"};
  ScopedVariable audio{"SDL_AUDIODRIVER", "dummy"};
  // Needs the folder's path, so it must be declared after the folder.
  ScopedVariable data{"XDG_DATA_HOME", folder.path()};
  HeadlessPlatform host;
  Diary diary;
  std::string errors;
};

// The window is 1024 x 768 and the design area counts upwards: the press at (256, 192) is a
// quarter across and a quarter down, hence 25 75. The release outside the window is held at its
// corner, 100 100. Moves without a press and the right button leave no trace, even while the left
// one is down.
TEST_F(DesktopTest, TheLeftButtonIsAFingerThatStaysOnTheScreen) {
  EXPECT_THAT(play({mouse(SDL_MOUSEMOTION, 1, 1),
                    mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT),
                    mouse(SDL_MOUSEBUTTONDOWN, 256, 192),
                    mouse(SDL_MOUSEBUTTONUP, 1, 1, 0, SDL_BUTTON_RIGHT),
                    mouse(SDL_MOUSEMOTION, 512, 384),
                    mouse(SDL_MOUSEBUTTONUP, 2000, -50)}),
              ElementsAre("down 25 75", "move 50 50", "up 100 100"));
}

// SDL also reports a touch as a mouse with the id SDL_TOUCH_MOUSEID, which would count it twice.
// While finger 7 is down, finger 8 and the real mouse are ignored.
TEST_F(DesktopTest, OnlyTheFirstFingerCountsAndOnlyOnce) {
  EXPECT_THAT(play({mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID),
                    finger(SDL_FINGERDOWN, 7, 0.1F, 0.2F),
                    finger(SDL_FINGERDOWN, 8, 0.9F, 0.9F),
                    finger(SDL_FINGERMOTION, 7, 0.3F, 0.2F),
                    finger(SDL_FINGERMOTION, 8, 0.8F, 0.8F),
                    mouse(SDL_MOUSEMOTION, 1, 1),
                    finger(SDL_FINGERUP, 8, 0.8F, 0.8F),
                    finger(SDL_FINGERUP, 7, 0.4F, 0.2F)}),
              ElementsAre("down 10 80", "move 30 80", "up 40 80"));
}

// The touch ends where it last was, since no release may follow. The next finger can then begin a
// new one.
TEST_F(DesktopTest, LosingTheFocusEndsTheTouch) {
  EXPECT_THAT(play({mouse(SDL_MOUSEBUTTONDOWN, 256, 192),
                    window(SDL_WINDOWEVENT_FOCUS_LOST),
                    mouse(SDL_MOUSEMOTION, 1, 1),
                    finger(SDL_FINGERDOWN, 7, 0.1F, 0.2F)}),
              ElementsAre("down 25 75", "up 25 75", "down 10 80"));
}

TEST_F(DesktopTest, TheOnlyKeyIsTheReleaseOfEscape) {
  EXPECT_THAT(play({key(SDL_KEYUP, SDLK_RETURN), key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)}),
              ElementsAre("back"));
}

// Repeated changes count once: the first restore finds nothing to return from, the second minimise
// is already in the background, and the maximise has returned before the second restore. The quit
// is sent along with the rest, while the window is minimised.
TEST_F(DesktopTest, BackgroundAndForegroundAlternateAndAMinimisedWindowCanBeClosed) {
  EXPECT_THAT(play({window(SDL_WINDOWEVENT_RESTORED),
                    window(SDL_WINDOWEVENT_MINIMIZED),
                    window(SDL_WINDOWEVENT_MINIMIZED),
                    window(SDL_WINDOWEVENT_MAXIMIZED),
                    window(SDL_WINDOWEVENT_RESTORED),
                    window(SDL_WINDOWEVENT_MINIMIZED),
                    {.type = SDL_QUIT}}),
              ElementsAre("background", "foreground", "background"));
}

TEST_F(DesktopTest, TheStoreLastsFromRunToRunInTheDataFolder) {
  play({});
  play({});
  EXPECT_EQ(ScriptedApp::launches, 2);
  EXPECT_TRUE(std::filesystem::exists(folder.path("cookplay/settings.xml")));
}

TEST_F(DesktopTest, ASettingsPathThatHoldsNoFileCostsOneLineAndTheGameRuns) {
  std::filesystem::create_directory(folder.path("cookplay"));
  const std::string settings = folder.path("cookplay/settings.xml");
  const std::vector<std::pair<int (*)(const char*), std::filesystem::file_type>> makers{
      {[](const char* path) { return mkfifo(path, 0600); }, std::filesystem::file_type::fifo},
      {[](const char* path) { return mkdir(path, 0700); }, std::filesystem::file_type::directory}};
  for (const auto& [make, type] : makers) {
    ASSERT_EQ(make(settings.c_str()), 0);
    alarm(20);  // Opening a pipe to read waits for a writer: fail rather than hang.
    EXPECT_EQ(run(assets.path()), 0);
    // Cancels the alarm, which would otherwise end the process during a later test.
    alarm(0);
    // The pattern must match the whole output, so a second line would fail it.
    EXPECT_THAT(errors, MatchesRegex("cookplay: warning: [^\n]*settings.xml\" is not a file[^\n]*\n"));
    EXPECT_EQ(ScriptedApp::launches, 1);
    // The game must leave alone what it found there. It is then removed to free the path for the
    // next kind.
    EXPECT_EQ(std::filesystem::status(settings).type(), type);
    std::filesystem::remove(settings);
  }
}

// A relative folder would put the settings wherever the game happened to be started.
TEST_F(DesktopTest, WithoutHomeOrDataFolderTheSettingsGoToTheHomeInThePasswordDatabase) {
  const ScopedVariable noData("XDG_DATA_HOME", "");
  const ScopedVariable noHome("HOME", "");
  const passwd* const user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(DesktopSystem(host.services().log).writablePath(), std::string(user->pw_dir) + "/.local/share/cookplay");
  // A relative home is passed over just like an empty one.
  const ScopedVariable relative("HOME", "here");
  EXPECT_EQ(DesktopSystem(host.services().log).writablePath(), std::string(user->pw_dir) + "/.local/share/cookplay");
}

TEST_F(DesktopTest, AUserWithoutAHomePlaysWithoutKeepingTheSettings) {
  if (geteuid() != 0) GTEST_SKIP() << "Only the superuser can become a user that has no home.";
  // Runs in the child process of EXPECT_EXIT, so the change of user, folder and environment does
  // not touch the other tests. It calls runDesktop directly, because run() would capture the
  // stderr that EXPECT_EXIT has to see. The exit code is 1 when the game fails and 2 when the
  // change of user does.
  const auto playAsNobodyKnown = [this] {
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    // Must happen before setuid, while the process still has the right to open these folders to
    // others.
    for (const ScratchFolder* shared : {&folder, &assets}) {
      std::filesystem::permissions(shared->path(), std::filesystem::perms::all);
    }
    // Settings written to a relative path would land in this folder, where the check at the end
    // finds them.
    chdir(folder.path().c_str());
    constexpr uid_t unknownUser = 3999999;
    if (getpwuid(unknownUser) || setuid(unknownUser) != 0) std::_Exit(2);
    const int status = runDesktop(assets.path(), host.services().java, [&] {
      return std::make_unique<ScriptedApp>(std::vector<SDL_Event>{}, diary);
    });
    std::_Exit(status == 0 && ScriptedApp::launches == 1 ? 0 : 1);
  };
  // The pattern is searched for within the output, so the anchors are needed to allow this one
  // line and nothing else.
  EXPECT_EXIT(playAsNobodyKnown(),
              testing::ExitedWithCode(0),
              "^cookplay: warning: [^\n]*no home folder[^\n]*progress will not be kept\n$");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(DesktopTest, WhatTheGameCannotDoWithoutIsOneLineOfError) {
  EXPECT_NE(run(folder.path("nowhere")), 0);
  EXPECT_THAT(errors, MatchesRegex("cookplay: error: no asset folder[^\n]*nowhere\"\n"));

  const ScopedVariable anyDriver("SDL_VIDEODRIVER", "");
  const ScopedVariable noWayland("WAYLAND_DISPLAY", "");
  // Or D-Bus tries to start a bus on the dead display, and leaks its own error text.
  const ScopedVariable noBus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  // One round names no display at all, the other a display that no server is expected to answer
  // for.
  for (const char* display : {"", ":4093"}) {
    const ScopedVariable x11("DISPLAY", display);
    // This folder exists, so the run gets past the check for assets and fails at the display.
    EXPECT_NE(run(folder.path()), 0);
    EXPECT_THAT(errors, MatchesRegex("cookplay: error: no display[^\n]*\n"));
  }
}

}  // namespace
}  // namespace cookplay
