/*
 * Passes sounds on to the engine's audio, and clips to the platform's second player. A clip is
 * started even in a muted game, at volume 0.
 */
#include "state/Sounds.h"

#include "engine/Engine.h"
#include "state/SharedState.h"

namespace cookplay {

EffectId play(std::string_view effect) { return engine().audio().playEffect(effect, Playing::Once); }

EffectId playLooped(std::string_view effect) { return engine().audio().playEffect(effect, Playing::Looped); }

void stopEffect(EffectId effect) { engine().audio().stopEffect(effect); }

void stopAllEffects() { engine().audio().stopAllEffects(); }

ClipPlayer& clips() { return engine().platform().clips; }

void playClip(std::string_view clip) { clips().play(clip, state().isBG_Sound ? 1 : 0); }

Action sound(std::string_view effect) {
  // The action keeps its own copy of the name, because it may run after the text behind the view
  // is gone.
  return [name = std::string(effect)] { play(name); };
}

}  // namespace cookplay
