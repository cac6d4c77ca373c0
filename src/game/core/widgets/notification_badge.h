#pragma once

#include "engine/scene/object.h"

namespace cinder {

/// The marker on a button that has something waiting behind it.
class NotificationBadge : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void SetShown(bool shown);
  bool IsShown() const { return _badgeObject && _badgeObject->IsActiveSelf(); }

 private:
  Ref<Object> _badgeObject;
};

}  // namespace cinder
