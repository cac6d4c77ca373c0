#include "engine/render/backend/atlas.h"

#include <stb_rect_pack.h>

#include "engine/base/log.h"
#include "engine/render/backend/pixels.h"

namespace cinder {
namespace {

platform::Bitmap LoadPicture(const std::string& path, int reduction, bool grey, float fit) {
  std::optional<platform::Bitmap> picture = platform::ReadPng(path);
  if (!picture) {
    Log::Error("{}: cannot be read as a picture", path);
    return platform::Bitmap({1, 1});
  }
  Premultiply(*picture);
  if (fit < 1) Shrink(*picture, glm::max(Vec2i(glm::round(Vec2(picture->size) * fit)), Vec2i{1}));
  for (int i = 0; i < reduction; ++i) Halve(*picture);
  if (grey) Desaturate(*picture);
  return std::move(*picture);
}

/// Writes that part of the picture framed by a copy of its own edge, so that sampling at the edge takes in nothing
/// else, without a framed copy of it: that would be as large as the picture.
void WriteFramed(platform::Texture& texture, Vec2i corner, const platform::Bitmap& picture, const TexelRect& part) {
  const Vec2i size = part.size;
  const Vec2i last = part.corner + size - 1;
  texture.Write(corner + 1, picture, part.corner, size);
  texture.Write(corner + Vec2i{1, 0}, picture, part.corner, {size.x, 1});
  texture.Write(corner + Vec2i{1, size.y + 1}, picture, {part.corner.x, last.y}, {size.x, 1});
  texture.Write(corner + Vec2i{0, 1}, picture, part.corner, {1, size.y});
  texture.Write(corner + Vec2i{size.x + 1, 1}, picture, {last.x, part.corner.y}, {1, size.y});
  texture.Write(corner, picture, part.corner, {1, 1});
  texture.Write(corner + Vec2i{size.x + 1, 0}, picture, {last.x, part.corner.y}, {1, 1});
  texture.Write(corner + Vec2i{0, size.y + 1}, picture, {part.corner.x, last.y}, {1, 1});
  texture.Write(corner + size + 1, picture, last, {1, 1});
}

/// To a hundredth of an em, which is as fine as anyone sees.
uint64_t Hundredths(float ems) { return std::clamp(static_cast<int>(ems * 100), 0, 255); }

}  // namespace

/// Finds room for rectangles, one at a time.
class Atlas::Packer {
 public:
  explicit Packer(Vec2i size) : _nodes(size.x) { stbrp_init_target(&_context, size.x, size.y, _nodes.data(), size.x); }
  Packer(const Packer&) = delete;
  Packer& operator=(const Packer&) = delete;

  std::optional<Vec2i> Place(Vec2i size) {
    stbrp_rect rect{.w = size.x, .h = size.y};
    if (stbrp_pack_rects(&_context, &rect, 1) == 0) return std::nullopt;
    return Vec2i{rect.x, rect.y};
  }

 private:
  stbrp_context _context{};
  std::vector<stbrp_node> _nodes;
};

Atlas::Atlas(std::string spriteFolder, Vec2i size, std::function<void()> beforeEmptying)
    : _spriteFolder(std::move(spriteFolder)), _size(size), _texture(size), _beforeEmptying(std::move(beforeEmptying)) {
  for (Half& half : _halves) half.packer = std::make_unique<Packer>(Vec2i{size.x, size.y / 2});
}

Atlas::~Atlas() = default;

template <class Maker>
const AtlasPatch& Atlas::FindOrAdd(const Key& key, Maker make) {
  if (const auto found = _patches.find(key); found != _patches.end()) return found->second.patch;
  const AtlasPatch patch = make();  // may empty half the map
  return _patches.emplace(key, Stored{patch, _packing}).first->second.patch;
}

const AtlasPatch& Atlas::ForSprite(const Sprite& sprite, int reduction, bool grey, float fit) {
  // To a thousandth, which is finer than a texel of any picture.
  const auto thousandths = static_cast<uint64_t>(std::clamp(static_cast<int>(std::lround(fit * 1000)), 1, 1000));
  const Key key{&sprite, (thousandths << 8U) | (static_cast<uint64_t>(reduction) << 1U) | (grey ? 1U : 0U)};
  return FindOrAdd(key, [&] {
    return Store(LoadPicture(fmt::format("{}/{}.png", _spriteFolder, sprite.name), reduction, grey, fit));
  });
}

const AtlasPatch& Atlas::ForSpriteOver(const Sprite& sprite, int reduction, float fit, Color tint,
                                       const Backing& beneath) {
  // Backings are few and stand still: to a ten thousandth of their height, and tints to an eighth of a level, two that
  // differ get numbers that differ, but for a chance of one in 2^63.
  const auto fine = [](float value, float steps) { return static_cast<uint64_t>(std::llround(value * steps)); };
  uint64_t variant = std::hash<const Sprite*>()(beneath.sprite);
  for (const uint64_t part : {fine(fit, 1000), static_cast<uint64_t>(reduction), fine(beneath.scale, 10000),
                              fine(beneath.offset, 10000), fine(beneath.highest, 10000)}) {
    variant = (variant * 1000003U) ^ part;
  }
  for (const Color& color : {tint, beneath.tint}) {
    for (const float channel : {color.r, color.g, color.b}) variant = (variant * 1000003U) ^ fine(channel, 2040);
  }
  // Apart from the plain variants, which are small numbers.
  variant |= uint64_t{1} << 63U;
  return FindOrAdd({&sprite, variant}, [&] {
    platform::Bitmap picture =
        LoadPicture(fmt::format("{}/{}.png", _spriteFolder, sprite.name), reduction, /*grey=*/false, fit);
    const platform::Bitmap under =
        LoadPicture(fmt::format("{}/{}.png", _spriteFolder, beneath.sprite->name), 0, /*grey=*/false, 1);
    const std::vector<platform::Pixel> rows = RowColours(under).value_or(std::vector<platform::Pixel>{});
    LayOverRows(picture, tint, rows, beneath.tint, beneath.scale, beneath.offset, beneath.highest);
    return Store(picture);
  });
}

const AtlasPatch& Atlas::ForGlyph(const GlyphShape& shape, int pixelsPerEm) {
  const uint64_t variant = uint64_t{shape.code} << 32U | static_cast<uint64_t>(pixelsPerEm) << 16U |
                           Hundredths(shape.outline) << 8U | Hundredths(shape.shadow);
  return FindOrAdd({nullptr, variant}, [&] {
    const Font::Picture picture = Font::Get().Rasterise(shape, pixelsPerEm);
    AtlasPatch patch = Store(picture.bitmap);
    patch.glyphBox = picture.box;
    return patch;
  });
}

const AtlasPatch& Atlas::White() {
  return FindOrAdd({}, [&] { return Store(platform::Bitmap({1, 1}, {255, 255, 255, 255})); });
}

AtlasPatch Atlas::Store(const platform::Bitmap& picture) {
  const TexelRect inked = InkedRect(picture);
  if (inked.size.x == 0) return {};
  // Emptying a half for a picture that no half can hold would only throw away what is in use.
  if (glm::any(glm::greaterThan(inked.size + 2, Vec2i{_size.x, _size.y / 2}))) {
    Log::Error("A picture of {} x {} is larger than half the atlas.", picture.size.x, picture.size.y);
    return {};
  }
  std::optional<Vec2i> place = _halves[_packing].packer->Place(inked.size + 2);
  if (!place) {
    TurnOver();
    place = _halves[_packing].packer->Place(inked.size + 2);
  }
  const Vec2i corner = place.value() + Vec2i{0, _packing * (_size.y / 2)};  // an empty half holds what fits in it
  WriteFramed(_texture, corner, picture, inked);

  // Texels count from the top, fractions from the bottom.
  const Vec2 whole(picture.size);
  const auto toFractions = [&](const TexelRect& rect) {
    const Vec2 bottomLeft(rect.corner.x, picture.size.y - rect.corner.y - rect.size.y);
    return Rect{bottomLeft / whole, Vec2(rect.size) / whole};
  };
  const Vec2i pictureBottomLeft = corner + 1 - inked.corner + Vec2i{0, picture.size.y};
  AtlasPatch patch{.inked = toFractions(inked),
                   .solid = toFractions(SolidRect(picture)),
                   .uvOrigin = Vec2(pictureBottomLeft) / Vec2(_size),
                   .uvSize = Vec2{whole.x, -whole.y} / Vec2(_size)};
  std::vector<std::unique_ptr<InkMap>>& maps = _halves[_packing].inkMaps;
  if (InkMap ink = MapInk(picture); !ink.cells.empty()) {
    patch.ink = maps.emplace_back(std::make_unique<InkMap>(std::move(ink))).get();
    if (std::max(picture.size.x, picture.size.y) <= InkMap::SmallPicture) {
      patch.fineInk = maps.emplace_back(std::make_unique<InkMap>(MapInk(picture, InkMap::FineSide))).get();
    }
  }
  return patch;
}

void Atlas::TurnOver() {
  _beforeEmptying();
  _packing = 1 - _packing;
  std::erase_if(_patches, [&](const auto& entry) { return entry.second.half == _packing; });
  Half& half = _halves[_packing];
  half.inkMaps.clear();
  half.packer = std::make_unique<Packer>(Vec2i{_size.x, _size.y / 2});
}

}  // namespace cinder
