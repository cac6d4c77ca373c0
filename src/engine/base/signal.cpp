/*
 * Rebuilds a signal's list on each change, dropping dead owners on the way, and links the
 * subscriptions of all signals into one chain so that they can be counted.
 */
#include "engine/base/signal.h"

namespace cinder {

SignalBase::Subscription* SignalBase::_newest = nullptr;

SignalBase::Subscription::Subscription(Life subscriber) : owner(subscriber), previous(_newest) {
  if (previous != nullptr) previous->next = this;
  _newest = this;
}

SignalBase::Subscription::~Subscription() {
  // Joins the neighbours; with no next, this was the newest, and the one before takes its place.
  if (previous != nullptr) previous->next = next;
  (next != nullptr ? next->previous : _newest) = previous;
}

void SignalBase::Add(std::shared_ptr<Subscription> subscription) {
  // An empty life matches no living owner, so this drops only the dead.
  List list = LivingExcept({});
  list.push_back(std::move(subscription));
  _list = std::make_shared<const List>(std::move(list));
}

// A raise under way still walks its old list, so an owner that is alive may yet be called by it.
void SignalBase::Unsubscribe(Life owner) {
  if (_list) _list = std::make_shared<const List>(LivingExcept(owner));
}

SignalBase::List SignalBase::LivingExcept(Life owner) const {
  List living;
  if (!_list) return living;
  living.reserve(_list->size() + 1);
  for (const auto& subscription : *_list) {
    if (subscription->owner.IsAlive() && subscription->owner != owner) living.push_back(subscription);
  }
  return living;
}

int SignalBase::LivingSubscriptions() {
  int count = 0;
  // Dead owners' subscriptions stay linked until their list is rebuilt or dropped, hence the
  // check.
  for (const Subscription* link = _newest; link != nullptr; link = link->previous)
    count += link->owner.IsAlive() ? 1 : 0;
  return count;
}

}  // namespace cinder
