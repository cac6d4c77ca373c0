#pragma once

#include <vector>

#include "engine/base/easing.h"
#include "engine/base/random.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace cinder {

/// What becomes of the object once its system, and all those beneath it, have played out.
NAMED_ENUM(WhenDone, Nothing, Deactivate, Destroy);

/// A number of particles emitted at once.
struct Burst {
  void Describe(Fields& fields);

  Seconds time = 0;  // into the duration
  int count = 1;
};

/// How a `ParticleSystem` emits and moves its particles. In content these are the system's own fields.
/// Lengths are in the object's units, so beneath a canvas in canvas units. A range is [min, max] or one number.
struct ParticleSettings {
  void Describe(Fields& fields);

  // When.
  bool playOnEnable = true;
  bool looping = false;
  bool unscaled = false;  // goes on while the game is paused
  bool prewarm = false;   // begins as if it had been playing for a lifetime
  Seconds delay = 0;
  Seconds duration = 1;
  float rate = 0;  // particles a second
  std::vector<Burst> bursts;
  int maxParticles = 64;
  WhenDone whenDone = WhenDone::Nothing;

  // Where, and which way.
  bool worldSpace = true;  // particles stay behind when the object moves; else they move with it
  Vec2 area{0};            // they start anywhere in a box of this size,
  float radius = 0;        // and within this distance of that point
  Degrees direction = 90;
  Degrees spread = 360;  // the whole fan around `direction`
  FloatRange speed;      // units a second
  float gravity = 0;     // units a second squared, downward
  Vec2 wind{0};          // any further acceleration
  float drag = 0;        // the rate at which speed decays, per second

  // How they look.
  std::vector<const Sprite*> sprites;  // each particle takes one at random,
  bool animate = false;                // or goes through them all over its life
  FloatRange lifetime{1, 1};           // seconds
  FloatRange size{1, 1};               // the sprite's width
  FloatRange rotation;                 // degrees
  FloatRange spin;                     // degrees a second
  bool alignToVelocity = false;        // the sprite's x axis points the way it flies
  std::vector<Color> startColors;      // each particle takes one at random
  std::vector<Color> colorOverLife;    // evenly spaced from birth to death
  Curve sizeOverLife{std::vector<Vec2>{{0, 1}}};
  Curve alphaOverLife{std::vector<Vec2>{{0, 1}}};
};

/// Smoke, sparks, debris and the like. They are for show: nothing they do changes how a game goes.
/// Has the fields of `ParticleSettings`, and `sortingOrder`, `color` and `material`.
class ParticleSystem : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Validate() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnAfterFrame(Seconds deltaTime) override;
  void OnDisable() override;
  void Draw(Painter& painter) const override;

  // These three reach the systems beneath this one too, so that an effect of several layers acts as one.

  /// Starts from the beginning, unless it is a loop that is already running. Particles in the air fly on.
  void Play();
  /// Emits no more. Particles in the air fly on.
  void Stop();
  void Clear();

  /// One particle, with a position and a velocity in the world, whether the system is playing or not.
  void Emit(Vec2 position, Vec2 velocity);

  bool IsEmitting() const { return _emitting; }
  /// Emitting, or the longest lifetime has not passed since it last did.
  bool IsPlaying() const { return _emitting || _lingering > 0; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  /// Changes count from the next particle on.
  ParticleSettings& Settings() { return _settings; }

 private:
  struct Particle {
    Vec2 position{0};
    Vec2 velocity{0};
    Seconds age = 0;
    Seconds lifetime = 1;
    float size = 1;
    Degrees rotation = 0;
    Degrees spin = 0;
    float spritePick = 0;  // 0..1
    Color color;
  };

  void Begin();
  void Advance(Seconds step);
  void Move(Seconds step);
  void EmitOnSchedule(Seconds step);
  void EmitFromShape(int count);
  void Spawn(Vec2 localPosition, Vec2 localVelocity);
  void FinishIfDone();

  ParticleSettings _settings;
  std::vector<Particle> _particles;
  Seconds _clock = 0;      // into the duration; negative during the delay
  Seconds _lingering = 0;  // until the last particle must be gone
  float _owed = 0;         // the fraction of a particle that the rate has earned
  bool _emitting = false;
  bool _awaitingEnd = false;
  Ref<ParticleSystem> _stillPlaying;  // beneath, when last asked: most often it still is
};

}  // namespace cinder
