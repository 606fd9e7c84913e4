/*
 * Turns an effect into moving particles in two stages. Each update ages the live ones, adds those
 * that the burst and the steady flow owe for the frame, and erases the expired. Drawing changes
 * nothing: it works out a particle's place, turn, size and colour by formula, from its age and the
 * values fixed at its birth. The random ones come from the engine's decoration generator, so an
 * engine must be alive.
 */
#include "engine/Emitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"

namespace cookplay {
namespace {

double sample(Varied value) { return value.mean + engine().decorationRandom().real(-value.variance, value.variance); }

template <class T>
const T& anyOf(const std::vector<T>& choices) {
  const int last = static_cast<int>(choices.size()) - 1;
  return choices[static_cast<std::size_t>(engine().decorationRandom().integer(0, last))];
}

struct Flight {
  Point offset;
  Point velocity;
};

// Exact for any age, so that a stream lands on the same spot at every frame rate.
Flight flightOf(const ParticleEffect& effect, Point launch, double age) {
  const Point gravity{effect.gravityX, effect.gravityY};
  // Kept apart because the general formula divides by the drag.
  if (effect.drag == 0) return {launch * age + gravity * (age * age / 2), launch + gravity * age};
  // The velocity at which drag balances gravity. The launch's difference from it decays by
  // exp(-drag * age).
  const Point terminal = gravity * (1 / effect.drag);
  const double kept = std::exp(-effect.drag * age);
  return {terminal * age + (launch - terminal) * ((1 - kept) / effect.drag), terminal + (launch - terminal) * kept};
}

// From 0 to 1 over the first `length` of the way.
double ramp(double way, double length) { return way < length ? way / length : 1; }

}  // namespace

Emitter::Emitter(std::string_view plist, Start start)
    : effect(ParticleEffect::load(engine().platform().assets, plist)) {
  for (const std::string& name : effect.pictures) pictures.push_back(engine().pictures().get(name));
  if (start == Start::Running) restart();
}

void Emitter::restart() {
  // A flow that is already running keeps its wait: zeroed at every restart, it would emit a
  // particle each time, whatever the rate.
  if (!active) untilNext = 0;
  active = true;
  burstIsDue = true;
  elapsed = 0;
}

void Emitter::cutOff() {
  stop();
  particles.clear();
}

void Emitter::setColors(Color start, Color end) {
  effect.colors = {start};
  effect.endColor = end;
}

void Emitter::update(Seconds time) {
  // Comes before the emission, since newborns arrive with their age set. Erasing comes last, so a
  // life of 0 or less never reaches the division in quadOf.
  for (Particle& particle : particles) particle.age += time.count();
  if (active) emitFor(time.count());
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

// Each particle is given the age it has by the end of the frame, which spaces a stream evenly.
void Emitter::emitFor(double seconds) {
  if (std::exchange(burstIsDue, false)) {
    for (int count = 0; count < effect.burst; ++count) emit(seconds);
  }
  const double flowing = effect.duration ? std::min(seconds, *effect.duration - elapsed) : seconds;
  if (effect.rate > 0) {
    // At 20 a second, a frame of 0.1 s that starts with a wait of 0.03 emits at 0.03 and 0.08,
    // giving ages 0.07 and 0.02. The wait, now 0.13, loses 0.1 and carries 0.03 over.
    while (untilNext < flowing) {
      emit(seconds - untilNext);
      untilNext += 1 / effect.rate;
    }
    untilNext -= flowing;
  }
  elapsed += seconds;
  if (effect.duration && elapsed >= *effect.duration) active = false;
}

void Emitter::emit(double age) {
  const double heading = radians(sample(effect.angle));
  const Color color = anyOf(effect.colors);
  particles.push_back({.age = age,
                       .life = sample(effect.life),
                       .toWorld = toWorld(),
                       .origin = {sample(effect.x), sample(effect.y)},
                       .velocity = Point{std::cos(heading), std::sin(heading)} * sample(effect.speed),
                       .size = sample(effect.size),
                       .tilt = sample(effect.tilt),
                       .spin = sample(effect.spin),
                       .picture = anyOf(pictures).get(),
                       .startColor = color,
                       .endColor = effect.endColor.value_or(color)});
}

void Emitter::draw(DrawList& list, const Transform& /*toWorld*/) const {
  for (const Particle& particle : particles) {
    // quadOf divides by this width.
    if (particle.picture->size.width > 0) list.items.emplace_back(quadOf(particle));
  }
}

Quad Emitter::quadOf(const Particle& particle) const {
  const double progress = particle.age / particle.life;
  const Flight flight = flightOf(effect, particle.velocity, particle.age);

  const double heading = effect.followsPath ? degrees(std::atan2(flight.velocity.y, flight.velocity.x)) : 0;
  const double turn = heading + particle.tilt + particle.spin * particle.age;
  const Size canvas = particle.picture->size;
  // Size is a width: 30 with growth 2, halfway through life, on a picture 60 wide gives 30 * 1.5 /
  // 60 = 0.75.
  const double scale = particle.size * std::lerp(1, effect.growth, progress) / canvas.width;
  // Negated because headings run counter-clockwise and Rotation clockwise.
  const Transform place = Transform::placing(canvas.centre(), particle.origin + flight.offset, scale, -turn);

  const Color color = mix(particle.startColor, particle.endColor, progress);
  // A fade of length 0 gives 1, with no division.
  const double presence = ramp(progress, effect.fadeIn) * ramp(1 - progress, effect.fadeOut);
  return {.picture = particle.picture,
          .corners = cornersOf({{}, canvas}, particle.toWorld * place),
          .color = color.withAlpha(static_cast<int>(color.alpha * presence)),
          .blend = effect.blend};
}

}  // namespace cookplay
