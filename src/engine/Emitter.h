// A node that gives off the particles of an effect from its position. It has no size of its own.
//
// A particle flies by the position, scale and rotation that the emitter had in the world when it was born, so a moving
// emitter leaves a trail. Hiding the emitter hides all its particles at once.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/ParticleEffect.h"

namespace cookplay {

class Emitter : public Node {
 public:
  enum class Start { Running, Stopped };

  explicit Emitter(std::string_view plist, Start start = Start::Running);

  // Emits from the beginning. Live particles fly on, so an effect that is restarted many times a second stays whole.
  void restart();
  // Emits no more, and lets the live particles finish.
  void stop() { active = false; }
  using Node::stop;
  // Stops, and the live particles vanish at once.
  void cutOff();
  // Whether it is emitting: it has not been stopped, and its effect's duration has not run out.
  bool isActive() const { return active; }

  // In place of the effect's own, for the particles born from now on.
  void setColors(Color start, Color end);

 protected:
  void update(Seconds time) override;
  void draw(DrawList& list, const Transform& toWorld) const override;

 private:
  // Only the age changes: the rest of a particle's state follows from it, and is worked out when it is drawn.
  struct Particle {
    double age;
    double life;
    Transform toWorld;
    Point origin;
    Point velocity;
    double size;
    double tilt;
    double spin;
    const Picture* picture;
    Color startColor;
    Color endColor;
  };

  void emitFor(double seconds);
  void emit(double age);
  Quad quadOf(const Particle& particle) const;

  ParticleEffect effect;
  std::vector<SharedPicture> pictures;
  std::vector<Particle> particles;  // Oldest first.
  bool active = false;
  bool burstIsDue = false;
  double elapsed = 0;    // Seconds since the restart.
  double untilNext = 0;  // Seconds until the next particle of the steady flow.
};

}  // namespace cookplay
