#include "engine/base/ref.h"

#include <deque>

#include "engine/base/log.h"

namespace cinder {

Life::Slot* Trackable::_firstFree = nullptr;

Trackable::Trackable() : _slot(_firstFree) {
  // Never deleted: statics that hold a Ref may be destroyed after any table would be.
  static auto* slots = new std::deque<Life::Slot>;
  if (_slot != nullptr) {
    _firstFree = _slot->nextFree;
  } else {
    _slot = &slots->emplace_back();
  }
}

Trackable::~Trackable() {
  *_slot = {.generation = _slot->generation + 1, .nextFree = _firstFree};
  _firstFree = _slot;
}

void FailOnEmptyRef() { Fatal("An empty Ref was followed."); }

}  // namespace cinder
