#pragma once

#include <functional>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/object.h"

namespace cinder {

class Button;
class ChapterData;
class GrayScaleToggle;
class Image;
class Label;
struct Sprite;

/// The picture of each chapter.
class ChapterPreviewConfig : public Asset {
 public:
  void Describe(Fields& fields) override;
  /// The default picture for a slot that has none.
  const Sprite* GetSprite(int index) const;

 private:
  std::vector<const Sprite*> chapterSprites;  // by slot
  const Sprite* defaultSprite = nullptr;
};

/// The lobby's card of the selected chapter, between the arrows that step along the map.
class ChapterPreviewUI : public Component {
 public:
  void Describe(Fields& fields) override;

  void UpdatePreview(int currentProgress, const ChapterData& chapter);
  void UpdateNavigationButtons(int displayNumber, const ChapterData& chapter);
  /// Each replaces the action set before.
  void SetNextButtonAction(std::function<void()> action);
  void SetPreviousButtonAction(std::function<void()> action);

 private:
  void Bind(Button& button, std::function<void()> action);

  Ref<Button> nextButton;
  Ref<Button> previousButton;
  Ref<Label> chapterTitleText;
  Ref<Label> progressText;
  // The rest are optional.
  Ref<Image> chapterPreviewImage;
  Ref<Object> sweep;  // the shine on a completed chapter
  Ref<Object> lockIcon;
  Ref<GrayScaleToggle> grayScaleToggle;
  ChapterPreviewConfig* previewConfig = nullptr;
};

}  // namespace cinder
