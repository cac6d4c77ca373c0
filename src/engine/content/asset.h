#pragma once

#include <string>

#include "engine/base/ref.h"

namespace cinder {

class Fields;

/// Data that a designer sets and objects share: an item's numbers, a price table, an animation clip.
/// A game has one copy of each, made on first use and kept to the game's end, so a plain pointer holds it.
class Asset : public Trackable {
 public:
  Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  virtual void Describe(Fields& /*fields*/) {}
  /// Once its fields are read.
  virtual void OnLoad() {}
  /// For `--check-content`: throws `ContentError` if the fields make no sense together.
  virtual void Validate() {}

  /// Its id in content; empty for one written in place.
  const std::string& Id() const { return _id; }

 private:
  friend class Content;
  std::string _id;
};

}  // namespace cinder
