#include "platform/sdl/DesktopSystem.h"

#include <chrono>
#include <filesystem>

#include "platform/sdl/Sdl.h"

namespace cookplay {

std::int64_t DesktopSystem::currentTimeMillis() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string DesktopSystem::writablePath() const {
  std::filesystem::path data = environment("XDG_DATA_HOME");
  if (!data.is_absolute()) data = std::filesystem::path(environment("HOME")) / ".local/share";
  return data / "cookplay";
}

void DesktopSystem::openUrl(std::string_view url) { log.info("asked to open " + std::string(url)); }

void DesktopSystem::initialise() { log.info("analytics: logged here, and sent nowhere"); }

void DesktopSystem::SetCurrentScreen(std::string_view screenName, std::string_view screenClass) {
  log.info("analytics: screen " + std::string(screenName) + " (" + std::string(screenClass) + ")");
}

}  // namespace cookplay
