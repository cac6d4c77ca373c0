#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace cinder {

/// An ordered list of things owned elsewhere, which callbacks may change while it is walked.
/// What is removed during a walk is not visited; what is added is visited from the next walk on.
/// Each entry carries a number that grows from one added to the next. A caller that keeps the number it added an item
/// under removes it by that number at the cost of a search by halves; without it, a removal looks through the list.
template <class T>
class SafeList {
 public:
  /// `order` is to exceed that of every item added before.
  void Add(T& item, uint64_t order) {
    _items.push_back(&item);
    _orders.push_back(order);
  }

  void Add(T& item) { Add(item, _orders.empty() ? 1 : _orders.back() + 1); }

  void Remove(const T& item) {
    // Short-lived items are the usual ones to leave, and they are near the end.
    const auto found = std::find(_items.rbegin(), _items.rend(), &item);
    if (found != _items.rend()) Empty(static_cast<size_t>(_items.rend() - found) - 1);
  }

  /// Removes what was added under that order.
  void Remove(const T& item, uint64_t order) {
    const auto found = std::ranges::lower_bound(_orders, order);
    const auto at = static_cast<size_t>(found - _orders.begin());
    if (found != _orders.end() && *found == order && _items[at] == &item) Empty(at);
  }

  bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), &item) != _items.end(); }
  size_t Size() const { return _items.size() - _gaps; }

  template <class Visitor>
  void ForEach(Visitor&& visit) {
    CloseGaps();
    ++_walks;
    // What a long list holds lies all over memory, so each is asked for a few turns ahead; a gap asks for nothing,
    // since a prefetch of null is harmless.
    constexpr size_t Ahead = 4;
    for (size_t i = 0, count = _items.size(); i < count; ++i) {
      if (i + Ahead < count) __builtin_prefetch(_items[i + Ahead]);
      if (_items[i] != nullptr) visit(*_items[i]);
    }
    --_walks;
  }

 private:
  void Empty(size_t at) {
    _items[at] = nullptr;
    ++_gaps;
    if (_gaps > _items.size() / 2) CloseGaps();
  }

  void CloseGaps() {
    if (_walks > 0 || _gaps == 0) return;
    size_t kept = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
      if (_items[i] == nullptr) continue;
      _items[kept] = _items[i];
      _orders[kept++] = _orders[i];
    }
    _items.resize(kept);
    _orders.resize(kept);
    _gaps = 0;
  }

  std::vector<T*> _items;  // null where one was removed
  std::vector<uint64_t> _orders;
  size_t _gaps = 0;
  int _walks = 0;
};

}  // namespace cinder
