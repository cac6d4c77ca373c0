#pragma once

#include <map>

#include "engine/base/named_enum.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace cinder {

class SpriteRenderer;
struct Sprite;

NAMED_ENUM(FaceType, Normal, Idle, FedUp, Fearful, Death);

/// The sprite of each face.
class EnemyFaceConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  /// Null for a face that has none.
  const Sprite* SpriteOf(FaceType faceType) const;

 private:
  std::map<FaceType, const Sprite*> faceSprites;
};

/// Changes a soldier's face with his mood.
class EnemyEyes : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetFace(FaceType faceType);
  FaceType CurrentFace() const { return _currentFace; }

 private:
  Ref<SpriteRenderer> spriteRenderer;
  const EnemyFaceConfig* faceConfig = nullptr;

  FaceType _currentFace = FaceType::Normal;
};

}  // namespace cinder
