#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace cinder {

/// A named physics layer. In content: its name, which the physics settings must list.
class Layer {
 public:
  static constexpr int Limit = 16;

  Layer() = default;  // "Default"
  /// The layer of that name, made on first mention. Safe to call for a static constant.
  static Layer Named(std::string_view name);
  static std::optional<Layer> Find(std::string_view name);

  int Index() const { return _index; }
  std::string_view Name() const;
  bool operator==(const Layer&) const = default;

 private:
  explicit Layer(size_t index) : _index(static_cast<uint8_t>(index)) {}
  uint8_t _index = 0;
};

/// A set of layers. In content: a list of names.
class LayerMask {
 public:
  LayerMask() = default;
  LayerMask(Layer layer) { Add(layer); }
  LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) Add(layer);
  }

  static LayerMask All() {
    LayerMask all;
    all._bits = UINT16_MAX;
    return all;
  }

  void Add(Layer layer) { _bits |= static_cast<uint16_t>(1U << layer.Index()); }
  LayerMask& operator|=(LayerMask other) {
    _bits |= other._bits;
    return *this;
  }
  bool operator==(const LayerMask&) const = default;
  bool Contains(Layer layer) const { return (_bits >> layer.Index() & 1U) != 0; }
  bool IsEmpty() const { return _bits == 0; }
  uint16_t Bits() const { return _bits; }

 private:
  uint16_t _bits = 0;
};

}  // namespace cinder
