#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/backend/font.h"
#include "engine/render/backend/pixels.h"
#include "engine/render/sprite.h"
#include "platform/gpu.h"

namespace cinder {

/// Where a picture lies in the atlas. Its clear margins are not there, and are not to be drawn.
struct AtlasPatch {
  /// Of a point given in fractions of the whole picture, from its bottom left.
  Vec2 Uv(Vec2 fraction) const { return uvOrigin + fraction * uvSize; }

  Rect inked;  // the part that is there, in the same fractions
  Rect solid;  // a part that hides what lies beneath
  Vec2 uvOrigin{0};
  Vec2 uvSize{0};
  Rect glyphBox;                    // for a glyph, where the picture goes, in ems
  const InkMap* ink = nullptr;      // for a large picture; good while the patch is
  const InkMap* fineInk = nullptr;  // for a small one that has `ink`, in smaller cells
};

/// A picture that always lies beneath another one drawn upright, and is the same along each of its rows, as a sky of
/// bands of colour, and where the other's rows lie over it.
struct Backing {
  const Sprite* sprite = nullptr;
  Color tint;       // opaque
  float scale = 1;  // the other's height from its bottom, as a share of it, to this one's
  float offset = 0;
  float highest = 1;  // the other's height, as a share of it, up to which its rows are laid over this
};

/// The one texture that everything is drawn from, which is why a frame takes so few draw calls.
///
/// A sprite or glyph is packed into it when first drawn, at about the size it is drawn. So the game starts without
/// loading art that it does not show, and shrunken sprites are smooth without mipmaps, which are slow with no GPU.
/// Its rows are parted in two halves, and pictures are packed into one until it is full. The other is then emptied,
/// and packing goes on there: what was packed last stays, and only what is still drawn from the older half is read
/// again, not all that is in use.
class Atlas {
 public:
  /// The most times that a sprite is halved.
  static constexpr int MaxReduction = 2;

  /// `beforeEmptying` is the last chance to draw with the patches given out so far. A picture must fit in a half.
  Atlas(std::string spriteFolder, Vec2i size, std::function<void()> beforeEmptying);
  ~Atlas();

  void Bind() const { _texture.Bind(); }
  const platform::Texture& Texture() const { return _texture; }

  // A patch is good until the next is asked for.

  /// `fit` is the share of its size, at most 1, that the sprite is first shrunk to, and `reduction` how many times it
  /// is then halved. A picture that cannot be read is logged, and drawn as nothing.
  const AtlasPatch& ForSprite(const Sprite& sprite, int reduction, bool grey, float fit = 1);
  /// The sprite tinted, with what shows through it of `beneath` laid in, so that it hides what lies there. Is only
  /// tinted if that is not the same along each row.
  const AtlasPatch& ForSpriteOver(const Sprite& sprite, int reduction, float fit, Color tint, const Backing& beneath);
  const AtlasPatch& ForGlyph(const GlyphShape& shape, int pixelsPerEm);
  const AtlasPatch& White();

 private:
  /// A sprite and its treatment, or a glyph and its size, or for the white patch nothing.
  struct Key {
    const Sprite* sprite = nullptr;
    uint64_t variant = 0;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const { return std::hash<const Sprite*>()(key.sprite) + key.variant; }
  };
  class Packer;
  struct Stored {
    AtlasPatch patch;
    int half = 0;
  };
  struct Half {
    std::unique_ptr<Packer> packer;
    std::vector<std::unique_ptr<InkMap>> inkMaps;
  };

  template <class Maker>
  const AtlasPatch& FindOrAdd(const Key& key, Maker make);
  AtlasPatch Store(const platform::Bitmap& picture);
  /// Empties the half that is not being packed into, and packs into it from then on.
  void TurnOver();

  std::string _spriteFolder;
  Vec2i _size;
  platform::Texture _texture;
  std::function<void()> _beforeEmptying;
  std::array<Half, 2> _halves;
  int _packing = 0;  // the half
  std::unordered_map<Key, Stored, KeyHash> _patches;
};

}  // namespace cinder
