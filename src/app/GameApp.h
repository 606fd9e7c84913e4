// The application: what the game does at launch, on leaving for the background and on coming back.
//
// There is one at a time. It is made after the engine and destroyed before it, and begins with a fresh shared state.
#pragma once

#include <optional>

#include "app/GameRoutes.h"
#include "engine/Platform.h"
#include "state/Volumes.h"

namespace cookplay {

class GameApp final : public Application {
 public:
  GameApp();
  ~GameApp() override;

  SurfaceAttributes surfaceAttributes() const override;
  bool launch() override;
  void enterBackground() override;
  void enterForeground() override;

  // Switch the music or the effects on or off for good: the choice is stored.
  static void setMusicStatus(bool on);
  static void setSoundStatus(bool on);

  // Asks the host for the launch route, and keeps it in `UnistallSelect`. Without an answer that stays as it was.
  static int isOpenFromList();

 private:
  GameRoutes gameRoutes;
  std::optional<VolumeLink> volumeLink;  // From the launch on.
};

}  // namespace cookplay
