/*
 * Emits, moves and draws particles, and carries out an ending once a system and those beneath it
 * are done. Begin resets the clock; each frame Advance moves the living particles, then emits what
 * the schedule owes, and Spawn places each new one. Particles are stored in world or object space
 * according to the settings, and Move, Spawn and Draw must agree on which. `_lingering` outlasts
 * emission, so that the system keeps advancing until its particles are gone.
 */
#include "engine/render/drawables/particle_system.h"

#include "engine/content/fields.h"
#include "engine/time/time.h"

namespace cinder {
namespace {

constexpr Seconds PrewarmStep = 0.1F;
constexpr Seconds ShortestDuration = 0.001F;

template <class Visitor>
void ForEachSystemFrom(const Object& object, Visitor visit) {
  for (const auto& component : object.Components()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
  }
  for (const Object* child : object.Children()) ForEachSystemFrom(*child, visit);
}

template <class Predicate>
bool AnySystemFrom(const Object& object, Predicate holds) {
  for (const auto& component : object.Components()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(component.get()); system != nullptr && holds(*system)) return true;
  }
  return std::ranges::any_of(object.Children(), [&](const Object* child) { return AnySystemFrom(*child, holds); });
}

float Roll(FloatRange range) { return range.GetRandomValue(Random::Cosmetic()); }

/// How many times larger a transform makes things, mirrored or not.
float ScaleOf(const Affine& transform) { return std::sqrt(std::abs(transform.Determinant())); }

// Takes t from 0 to 1. With three stops, 0.75 gives position 1.5, halfway between the second and
// third. At 1 the next index would pass the end, so it is held at the last. No stops give white,
// which leaves a tint unchanged.
Color Blend(const std::vector<Color>& stops, float t) {
  if (stops.empty()) return Color::White;
  const float position = t * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<size_t>(position);
  return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], position - static_cast<float>(index));
}

}  // namespace

void Burst::Describe(Fields& fields) {
  fields("time", time);
  fields("count", count);
}

void ParticleSettings::Describe(Fields& fields) {
  fields("playOnEnable", playOnEnable);
  fields("looping", looping);
  fields("unscaled", unscaled);
  fields("prewarm", prewarm);
  fields("delay", delay);
  fields("duration", duration);
  fields("rate", rate);
  fields("bursts", bursts);
  fields("maxParticles", maxParticles);
  fields("whenDone", whenDone);

  fields("worldSpace", worldSpace);
  fields("area", area);
  fields("radius", radius);
  fields("direction", direction);
  fields("spread", spread);
  fields("speed", speed);
  fields("gravity", gravity);
  fields("wind", wind);
  fields("drag", drag);

  fields("sprites", sprites);
  fields("animate", animate);
  fields("lifetime", lifetime);
  fields("size", size);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("alignToVelocity", alignToVelocity);
  fields("startColors", startColors);
  fields("colorOverLife", colorOverLife);
  fields("sizeOverLife", sizeOverLife);
  fields("alphaOverLife", alphaOverLife);
}

void ParticleSystem::Describe(Fields& fields) {
  Drawable::Describe(fields);
  _settings.Describe(fields);
}

void ParticleSystem::Validate() {
  if (_settings.duration < ShortestDuration || _settings.lifetime.min <= 0 || _settings.maxParticles <= 0) {
    throw ContentError("a particle system's duration, lifetime and maxParticles must be above 0");
  }
  if (_settings.sprites.empty() && (_settings.rate > 0 || !_settings.bursts.empty())) {
    throw ContentError("a particle system that emits needs sprites");
  }
  // EmitOnSchedule fires bursts from the start of a span up to, but not including, its end, so one
  // placed exactly at the duration would never fire.
  for (const Burst& burst : _settings.bursts) {
    if (burst.time < 0 || burst.time >= _settings.duration) throw ContentError("a burst lies outside the duration");
  }
}

// A negative maximum would become a huge unsigned size here.
void ParticleSystem::OnCreate() { _particles.reserve(std::max(_settings.maxParticles, 0)); }

void ParticleSystem::OnEnable() {
  if (_settings.playOnEnable) Begin();
}

void ParticleSystem::OnAfterFrame(Seconds deltaTime) {
  if (IsPlaying()) Advance(_settings.unscaled ? Time::Delta(Clock::Unscaled) : deltaTime);
  // Checked after advancing, so a system that has just played out can finish in the same frame.
  // While others beneath it still play, `_awaitingEnd` stays set and the question is asked again
  // next frame.
  if (_awaitingEnd && !IsPlaying()) FinishIfDone();
}

void ParticleSystem::OnDisable() {
  // Dropping `_awaitingEnd` too means that a system disabled midway does not carry out its ending
  // later.
  _emitting = _awaitingEnd = false;
  _lingering = 0;
  _particles.clear();
}

void ParticleSystem::Draw(Painter& painter) const {
  const std::vector<const Sprite*>& sprites = _settings.sprites;
  if (sprites.empty()) return;
  // World-space particles were already transformed at birth, so the object's matrix must not be
  // applied again.
  const Affine space = _settings.worldSpace ? Affine{} : GetObject().WorldMatrix();
  for (const Particle& particle : _particles) {
    const float t = Clamp01(particle.age / particle.lifetime);
    const float pick = _settings.animate ? t : particle.spritePick;
    // Scales 0..1 to an index: 0.6 of four sprites is 2.4, so index 2. A pick of exactly 1 would
    // give 4, hence the limit.
    const Sprite* sprite = sprites[std::min(static_cast<size_t>(pick * sprites.size()), sprites.size() - 1)];
    if (sprite == nullptr) continue;

    const Degrees angle = particle.rotation + (_settings.alignToVelocity ? AngleOf(particle.velocity) : 0);
    // Dividing by the sprite's width makes `size` the drawn width: size 1 with a sprite 2 wide
    // scales by 0.5. The second axis below has the same length, so proportions are kept.
    const Vec2 axis = DirectionOf(angle) * (particle.size * _settings.sizeOverLife.Evaluate(t) / sprite->Size().x);
    Color tint = GetColor() * particle.color * Blend(_settings.colorOverLife, t);
    tint.a *= _settings.alphaOverLife.Evaluate(t);
    painter.SetTransform(space * Affine{axis, {-axis.y, axis.x}, particle.position});
    painter.Draw(*sprite, sprite->box, {tint, GetMaterial()});
  }
}

void ParticleSystem::Play() {
  ForEachSystemFrom(GetObject(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  ForEachSystemFrom(GetObject(), [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear() {
  ForEachSystemFrom(GetObject(), [](ParticleSystem& system) {
    system._particles.clear();
    system._lingering = 0;
  });
}

void ParticleSystem::Emit(Vec2 position, Vec2 velocity) {
  // Spawn expects the object's space and itself converts back for world-space systems.
  const Affine toLocal = GetObject().WorldMatrix().Inverse();
  Spawn(toLocal.Point(position), toLocal.Vector(velocity));
}

void ParticleSystem::Begin() {
  // A loop that was stopped is no longer emitting, so it does start again.
  if (_emitting && _settings.looping) return;
  _emitting = true;
  _awaitingEnd = _settings.whenDone != WhenDone::Nothing;
  // The delay is a clock that starts below 0; bursts and rate count only from 0 on.
  _clock = -_settings.delay;
  _owed = 0;
  if (!_settings.prewarm) return;
  // Runs the schedule ahead in steps of 0.1 for the longest lifetime: 0.25 seconds take three
  // steps. A delay is used up by these steps as well.
  for (int step = 0; step * PrewarmStep < _settings.lifetime.max; ++step) Advance(PrewarmStep);
}

void ParticleSystem::Advance(Seconds step) {
  // Moving comes before emitting, so new particles are drawn where they were born, not a step
  // further on. Likewise `_lingering` is reduced before Spawn can renew it.
  Move(step);
  _lingering -= step;
  // Once `_lingering` runs out and nothing is emitted, OnAfterFrame stops advancing, and any
  // particle left would hang in place.
  if (_lingering <= 0) _particles.clear();
  if (_emitting) EmitOnSchedule(step);
}

void ParticleSystem::Move(Seconds step) {
  const Affine& toWorld = GetObject().WorldMatrix();
  // Gravity and wind are world directions in the object's units, so they are scaled by the object.
  // For particles kept in its space they are then turned back, so that down stays down on a
  // rotated object.
  Vec2 acceleration = (_settings.wind - Vec2{0, _settings.gravity}) * ScaleOf(toWorld);
  if (!_settings.worldSpace) acceleration = toWorld.Inverse().Vector(acceleration);
  // Exponential decay makes drag independent of the frame rate: two half steps keep as much speed
  // as one whole step.
  const float kept = std::exp(-_settings.drag * step);
  for (Particle& particle : _particles) {
    particle.age += step;
    particle.velocity = (particle.velocity + acceleration * step) * kept;
    particle.position += particle.velocity * step;
    particle.rotation += particle.spin * step;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitOnSchedule(Seconds step) {
  // The settings can change after validation. With a duration of 0 a loop would use up none of the
  // step and never end.
  const Seconds duration = std::max(_settings.duration, ShortestDuration);
  // A step may cross the end of the duration, and then a loop spends the rest of it on the next round.
  while (_emitting && step > 0) {
    const Seconds from = _clock;
    const bool reachesEnd = from + step >= duration;
    const Seconds to = reachesEnd ? duration : from + step;
    for (const Burst& burst : _settings.bursts) {
      if (burst.time >= from && burst.time < to) EmitFromShape(burst.count);
    }
    // Time before 0 earns nothing. At a rate of 25, a step of 0.1 earns 2.5: two particles come
    // now, and the half is carried, making three next time.
    _owed += _settings.rate * (std::max(to, 0.F) - std::max(from, 0.F));
    const float due = std::floor(_owed);
    _owed -= due;
    EmitFromShape(static_cast<int>(due));

    // With a looping duration of 1, a clock at 0.9 and a step of 0.3, the first pass covers 0.9 to
    // 1 and leaves 0.2, which the second spends from 0. Without looping, emission ends there.
    step = reachesEnd ? step - (to - from) : 0;
    _clock = reachesEnd ? 0 : to;
    _emitting = !reachesEnd || _settings.looping;
  }
}

void ParticleSystem::EmitFromShape(int count) {
  for (int i = 0; i < count; ++i) {
    const Vec2 inArea = _settings.area * Vec2{Roll({-0.5F, 0.5F}), Roll({-0.5F, 0.5F})};
    const Vec2 position = inArea + Random::Cosmetic().InsideUnitCircle() * _settings.radius;
    // A direction of 90 with a spread of 60 gives headings from 60 to 120.
    const Degrees heading = _settings.direction + _settings.spread * Roll({-0.5F, 0.5F});
    Spawn(position, DirectionOf(heading) * Roll(_settings.speed));
  }
}

void ParticleSystem::Spawn(Vec2 localPosition, Vec2 localVelocity) {
  // The end is reckoned from the longest lifetime, not the ones rolled, so that chance never decides when it comes.
  _lingering = _settings.lifetime.max;
  // At the limit new particles are dropped, not queued, though `_lingering` has been renewed all
  // the same.
  if (ParticleCount() >= _settings.maxParticles) return;
  const Affine space = _settings.worldSpace ? GetObject().WorldMatrix() : Affine{};
  // The lifetime is kept above 0 because Draw divides by it. The object's own angle is added for
  // world space, where Draw no longer applies its matrix; an aligned particle gets it through its
  // velocity instead.
  _particles.push_back({
      .position = space.Point(localPosition),
      .velocity = space.Vector(localVelocity),
      .lifetime = std::max(Roll(_settings.lifetime), ShortestDuration),
      .size = Roll(_settings.size) * ScaleOf(space),
      .rotation = Roll(_settings.rotation) + (_settings.alignToVelocity ? 0 : AngleOf(space.x)),
      .spin = Roll(_settings.spin),
      .spritePick = Roll({0, 1}),
      .color = _settings.startColors.empty() ? Color::White : Random::Cosmetic().Pick(_settings.startColors),
  });
}

void ParticleSystem::FinishIfDone() {
  // Asked every frame while a child still plays, so it stops at the first that does, and asks that one first next time.
  const auto plays = [](const ParticleSystem& system) { return system.IsActiveAndEnabled() && system.IsPlaying(); };
  // The remembered system may since have been moved out from under this object, in which case it
  // no longer holds up the end.
  if (_stillPlaying && plays(*_stillPlaying) && _stillPlaying->GetObject().IsWithin(GetObject())) return;
  _stillPlaying = nullptr;
  if (AnySystemFrom(GetObject(), [&](ParticleSystem& system) {
        if (!plays(system)) return false;
        _stillPlaying = system;
        return true;
      }))
    return;
  // Cleared before the object is acted on, so one Begin leads to one ending at most.
  _awaitingEnd = false;
  if (_settings.whenDone == WhenDone::Deactivate) GetObject().SetActive(false);
  if (_settings.whenDone == WhenDone::Destroy) GetObject().Destroy();
}

}  // namespace cinder
