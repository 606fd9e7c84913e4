// The desktop's clock and data folder, and its stand-ins for the browser and for analytics, which only log: the game
// opens no network connection. It must not outlive its log.
#pragma once

#include "engine/Platform.h"

namespace cookplay {

class DesktopSystem final : public System, public Analytics {
 public:
  explicit DesktopSystem(Log& log) : log(log) {}

  std::int64_t currentTimeMillis() const override;
  // $XDG_DATA_HOME/cookplay, by default under ~/.local/share. Empty if the user has no home folder.
  std::string writablePath() const override;
  void openUrl(std::string_view url) override;

  void initialise() override;
  void SetCurrentScreen(std::string_view screenName, std::string_view screenClass) override;

 private:
  Log& log;
};

}  // namespace cookplay
