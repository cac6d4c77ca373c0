#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace cinder {

class ChaptersCollection;
class SpriteRenderer;
class WorldText;
struct Sprite;

/// One anchor of the map: a chapter's station, or an edge.
struct MapChapterCache {
  void Describe(Fields& fields);

  int chapterIndex = 0;  // for an edge, whose completion lights its dots: 0 the first chapter, else the last
  int chapterSlot = 0;
  bool isTransition = false;  // an edge
  Ref<Object> anchorTransform;
  Ref<SpriteRenderer> anchorSprite;               // optional
  Ref<SpriteRenderer> flagSprite;                 // optional
  std::vector<Ref<SpriteRenderer>> pointSprites;  // the dots that lead here from the anchor before
  Ref<WorldText> label;                           // optional
};

/// The world map: colours its stations by the player's progress, and moves the marker along the dots between them.
class MapController : public Component {
 public:
  using Action = std::function<void()>;

  void Describe(Fields& fields) override;
  void Validate() override;

  Object& Marker() const { return *marker; }
  Seconds TransitionDuration() const { return transitionDuration; }
  /// The anchor at which the marker stands, or which it last left.
  int GetCurrentChapterIndex() const { return currentChapterIndex; }
  /// Puts the marker at an anchor at once.
  void SetCurrentChapter(int anchor);
  void UpdateMapVisuals();

  /// Each starts a travel of one anchor, and calls back on arrival. False if the step is refused: the marker is
  /// travelling already, or would leave the last chapter before that is completed.
  [[nodiscard]] bool MoveRight(Action onComplete);
  [[nodiscard]] bool MoveLeft(Action onComplete);

 private:
  int AnchorCount() const { return static_cast<int>(chaptersCache.size()); }
  const MapChapterCache& Entry(int anchor) const { return chaptersCache[static_cast<size_t>(anchor)]; }
  void ShowEntry(const MapChapterCache& entry) const;
  std::vector<Vec2> BuildPathPositions(int target) const;
  Routine MoveToAnchor(int target, Action onComplete);

  const Sprite* defaultFlagSprite = nullptr;
  const Sprite* activeFlagSprite = nullptr;
  Color defaultColor;
  Color activeColor = Color::Green;
  Color anchorActiveColor{1, 0.5F, 0, 1};
  Ref<Object> marker;
  ChaptersCollection* chaptersCollection = nullptr;
  Seconds transitionDuration = 1.5F;           // from one anchor to the next
  std::vector<MapChapterCache> chaptersCache;  // an edge, the chapters in order, an edge

  bool isMoving = false;
  int currentChapterIndex = 0;
};

}  // namespace cinder
