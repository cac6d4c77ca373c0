#include "engine/base/ref.h"

#include <deque>
#include <vector>

#include "engine/base/log.h"

namespace cinder {
// Never deleted, as the slots are not: statics that hold a Ref may be destroyed after any table would be.
std::vector<Life::Slot*>& Trackable::SpareSlots() {
  static auto* free = new std::vector<Life::Slot*>;
  return *free;
}

// The last freed is taken first.
Life::Slot* Trackable::TakeSlot() {
  static auto* slots = new std::deque<Life::Slot>;
  if (SpareSlots().empty()) return &slots->emplace_back();
  Life::Slot* slot = SpareSlots().back();
  SpareSlots().pop_back();
  return slot;
}

void Trackable::ReleaseSlot(Life::Slot& slot) {
  slot = {.generation = slot.generation + 1};
  SpareSlots().push_back(&slot);
}

Trackable::~Trackable() { ReleaseSlot(*_slot); }

void FailOnEmptyRef() { Fatal("An empty Ref was followed."); }

}  // namespace cinder
