#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/ui/pointer.h"

namespace cinder {

/// What lies under a point of the screen.
struct Hit {
  Object* object = nullptr;
  bool interactable = true;  // false beneath a canvas group that is not

  /// The handler that a touch there goes to: the first up the tree.
  PointerHandler* Handler() const;
  /// That handler, if it would hear of the touch.
  PointerHandler* Listener() const;
};

/// Follows one finger and turns its moves into calls of handlers, as `PointerHandler` describes.
class PointerRouter {
 public:
  /// Finds what is under a screen point, passing over an object that is being dragged.
  using Picker = std::function<Hit(Vec2 screenPoint, const Object* ignored)>;

  static constexpr float DragThreshold = 10;  // pixels

  explicit PointerRouter(Picker pick) : _pick(std::move(pick)) {}

  bool IsDown() const { return _finger.has_value(); }
  void Down(int64_t finger, Vec2 position);
  void Move(int64_t finger, Vec2 position);
  void Up(int64_t finger, Vec2 position);
  /// Ends the touch with no click and no drop.
  void Cancel();

 private:
  /// A handler, for as long as it stays enabled.
  template <class Handler>
  class Held {
   public:
    Held() = default;
    explicit Held(Handler& handler) : _handler(&handler), _life(dynamic_cast<Component&>(handler).WhileEnabled()) {}
    Handler* Get() const { return _life.IsAlive() ? _handler : nullptr; }

   private:
    Handler* _handler = nullptr;
    Life _life;
  };

  void BeginDrag();
  void Release();

  Picker _pick;
  std::optional<int64_t> _finger;
  PointerEvent _event;
  Ref<Object> _touched;  // where the finger went down, until it has moved far enough to drag
  Held<PointerHandler> _pressed;
  Held<DragHandler> _dragging;
};

}  // namespace cinder
