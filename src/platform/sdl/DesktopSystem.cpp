#include "platform/sdl/DesktopSystem.h"

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/sdl/Sdl.h"

namespace cookplay {
namespace {

// $HOME, or else the user's home in the password database. Empty if neither is a full path: a relative one would put
// the settings wherever the game happened to be started.
std::filesystem::path homeFolder() {
  std::filesystem::path home = environment("HOME");
  if (home.is_absolute()) return home;
  const long guess = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(guess > 0 ? guess : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
  home = found->pw_dir ? found->pw_dir : "";
  return home.is_absolute() ? home : std::filesystem::path{};
}

}  // namespace

std::int64_t DesktopSystem::currentTimeMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string DesktopSystem::writablePath() const {
  std::filesystem::path data = environment("XDG_DATA_HOME");
  if (data.is_absolute()) return data / "cookplay";
  const std::filesystem::path home = homeFolder();
  return home.empty() ? "" : home / ".local/share/cookplay";
}

void DesktopSystem::openUrl(std::string_view url) { log.info("asked to open " + std::string(url)); }

void DesktopSystem::initialise() { log.info("analytics: logged here, and sent nowhere"); }

void DesktopSystem::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
  log.info("analytics: screen " + std::string(screenName) + " (" + std::string(screenClass) + ")");
}

}  // namespace cookplay
