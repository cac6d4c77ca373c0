#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace cinder {

/// The part of `Signal` that does not depend on its arguments.
class SignalBase {
 public:
  SignalBase() = default;
  SignalBase(const SignalBase&) = delete;
  SignalBase& operator=(const SignalBase&) = delete;

  /// Ends every subscription of `owner`. Needed only to stop listening before the owner dies.
  void Unsubscribe(Life owner);
  /// Subscriptions with a living owner, over all signals: for finding leaks.
  static int LivingSubscriptions();

 protected:
  struct Subscription {
    explicit Subscription(Life subscriber);
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    virtual ~Subscription();

    Life owner;
    Subscription* previous = nullptr;  // all subscriptions form one chain
    Subscription* next = nullptr;
  };
  using List = std::vector<std::shared_ptr<Subscription>>;

  ~SignalBase() = default;
  void Add(std::shared_ptr<Subscription> subscription);
  /// The list is replaced, never changed, so a raise walks the one it began with.
  std::shared_ptr<const List> Snapshot() const { return _list; }

 private:
  List LivingExcept(Life owner) const;

  static Subscription* _newest;
  std::shared_ptr<const List> _list;
};

/// An event. Handlers run in order of subscription, and a subscription ends with its owner:
///
///     health->OnDeath.Subscribe(this, &Enemy::Die);
///     button->OnClick.Subscribe(WhileEnabled(), [this] { Close(); });
template <class... Args>
class Signal : public SignalBase {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(Life owner, Handler handler) { Add(std::make_shared<Slot>(owner, std::move(handler))); }

  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Subscribe(Owner* owner, Method method) {
    Subscribe(Life(owner), [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Raise(Args... args) const {
    const auto list = Snapshot();
    if (!list) return;
    for (const auto& subscription : *list) {
      if (subscription->owner.IsAlive()) static_cast<Slot&>(*subscription).handler(args...);
    }
  }

 private:
  struct Slot : Subscription {
    Slot(Life subscriber, Handler call) : Subscription(subscriber), handler(std::move(call)) {}
    Handler handler;
  };
};

}  // namespace cinder
