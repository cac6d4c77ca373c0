#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace cinder {

class Trackable;

/// The span for which a `Trackable` exists. Subscriptions, timers and tweens are given one and end with it.
/// Made from `this`, from any `Trackable` or from a `Ref`.
class Life {
 public:
  Life() = default;  // over before it began
  Life(const Trackable& owner);
  Life(const Trackable* owner);

  /// The owner's memory is still good.
  bool Exists() const { return _slot != nullptr && _slot->generation == _generation; }
  /// The owner exists and is not waiting to be destroyed.
  bool IsAlive() const { return Exists() && !_slot->doomed; }
  bool operator==(const Life&) const = default;
  /// Asks the processor for what `Exists` reads, for a look a little later: a crowd's slots lie all over.
  void Prefetch() const { __builtin_prefetch(_slot); }

 private:
  friend class Trackable;

  /// Slots are recycled but never freed, so a stale `Life` can always be asked. Eight bytes, so that a crowd's many
  /// checks of whether things still exist find more of them in each cache line.
  struct Slot {
    uint32_t generation = 0;
    bool doomed = false;
  };

  const Slot* _slot = nullptr;
  uint32_t _generation = 0;
};

/// The base of whatever a `Ref` can point at or a `Life` can follow. A copy is a new individual.
class Trackable {
 public:
  Trackable() : _slot(TakeSlot()) {}
  Trackable(const Trackable& /*other*/) : Trackable() {}
  Trackable& operator=(const Trackable& /*other*/) { return *this; }  // copies nothing
  virtual ~Trackable();

 protected:
  /// Silences everything that follows this life, while references stay good.
  void Doom() { _slot->doomed = true; }
  bool IsDoomed() const { return _slot->doomed; }
  /// Ends the present life and begins another.
  void Renew() { ++_slot->generation; }

 private:
  friend class Life;
  static Life::Slot* TakeSlot();
  static void ReleaseSlot(Life::Slot& slot);
  static std::vector<Life::Slot*>& SpareSlots();
  Life::Slot* _slot;
};

inline Life::Life(const Trackable& owner) : _slot(owner._slot), _generation(owner._slot->generation) {}
inline Life::Life(const Trackable* owner) : Life(owner != nullptr ? Life(*owner) : Life()) {}

/// An owner for a group of subscriptions, timers, tweens and routines that are to be cancelled together.
class Scope final : public Trackable {
 public:
  /// Cancels all that was tied to this scope so far. The scope can be used again at once.
  void End() { Renew(); }
};

[[noreturn]] void FailOnEmptyRef();

/// A pointer that reads as null once its target is gone. `T` is a `Trackable`, or an interface that one implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _life(LifeOf(target)) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::is_same_v<T, U> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : _target(other.get()), _life(other) {}

  T* get() const { return _life.Exists() ? _target : nullptr; }
  operator T*() const { return get(); }
  operator Life() const { return _life; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_life.Exists()) FailOnEmptyRef();
    return *_target;
  }
  /// The target is there and `Destroy` has not been called on it.
  bool IsAlive() const { return _life.IsAlive(); }
  /// Asks the processor for the target and for what tells whether it is there, for a look a little later. Harmless
  /// whatever has become of the target.
  void Prefetch() const {
    _life.Prefetch();
    __builtin_prefetch(_target);
  }

 private:
  static Life LifeOf(T* target) {
    if constexpr (std::is_base_of_v<Trackable, T>) {
      return static_cast<const Trackable*>(target);
    } else {
      return dynamic_cast<const Trackable*>(target);
    }
  }

  T* _target = nullptr;
  Life _life;
};

}  // namespace cinder
