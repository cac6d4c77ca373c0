#pragma once

#include <algorithm>
#include <vector>

namespace cinder {

/// An ordered list of things owned elsewhere, which callbacks may change while it is walked.
/// What is removed during a walk is not visited; what is added is visited from the next walk on.
template <class T>
class SafeList {
 public:
  void Add(T& item) { _items.push_back(&item); }

  void Remove(const T& item) {
    // Short-lived items are the usual ones to leave, and they are near the end.
    const auto found = std::find(_items.rbegin(), _items.rend(), &item);
    if (found == _items.rend()) return;
    *found = nullptr;
    ++_gaps;
    if (_gaps > _items.size() / 2) CloseGaps();
  }

  bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), &item) != _items.end(); }
  size_t Size() const { return _items.size() - _gaps; }

  template <class Visitor>
  void ForEach(Visitor&& visit) {
    CloseGaps();
    ++_walks;
    for (size_t i = 0, count = _items.size(); i < count; ++i) {
      if (_items[i] != nullptr) visit(*_items[i]);
    }
    --_walks;
  }

 private:
  void CloseGaps() {
    if (_walks > 0 || _gaps == 0) return;
    std::erase(_items, nullptr);
    _gaps = 0;
  }

  std::vector<T*> _items;
  size_t _gaps = 0;
  int _walks = 0;
};

}  // namespace cinder
