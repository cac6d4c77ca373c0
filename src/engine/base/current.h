#pragma once

#include <utility>

#include "engine/base/log.h"

namespace cinder {

/// The base of an engine system. A running game has one of each, owned by `Engine` and reached by `T::Get()`.
template <class T>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  static T& Get() {
    if (_current == nullptr) Fatal("An engine system was used while no game was running.");
    return static_cast<T&>(*_current);
  }
  static bool Exists() { return _current != nullptr; }

 protected:
  Current() {
    if (_current != nullptr) Fatal("Only one game can run at a time.");
    _current = this;
  }
  ~Current() { _current = nullptr; }

 private:
  static inline Current* _current = nullptr;
};

/// The part of `PerGame` that does not depend on its type.
class PerGameBase {
 public:
  PerGameBase(const PerGameBase&) = delete;
  PerGameBase& operator=(const PerGameBase&) = delete;

  static void ResetAll() {
    for (PerGameBase* link = _first; link != nullptr; link = link->_next) link->Reset();
  }

 protected:
  PerGameBase() : _next(std::exchange(_first, this)) {}
  ~PerGameBase() = default;
  virtual void Reset() = 0;

 private:
  static inline PerGameBase* _first = nullptr;
  PerGameBase* _next;
};

/// A static variable that goes back to its first value when a game ends: `static inline PerGame<int> nextId{1};`
/// Static signals and `Ref`s need none, since they empty by themselves.
template <class T>
class PerGame final : PerGameBase {
 public:
  explicit PerGame(T initial = {}) : _initial(initial), _value(std::move(initial)) {}

  PerGame& operator=(T value) {
    _value = std::move(value);
    return *this;
  }
  operator const T&() const { return _value; }
  T& operator*() { return _value; }
  T* operator->() { return &_value; }

 private:
  void Reset() override { _value = _initial; }

  T _initial;
  T _value;
};

}  // namespace cinder
