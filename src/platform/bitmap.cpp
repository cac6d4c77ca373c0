#include "platform/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

#include "platform/files.h"

namespace cinder::platform {

constexpr int Channels = sizeof(Pixel);

std::optional<Bitmap> ReadPng(const std::string& path) {
  Bitmap bitmap;
  const std::unique_ptr<void, void (*)(void*)> decoded(
      stbi_load(path.c_str(), &bitmap.size.x, &bitmap.size.y, nullptr, Channels), stbi_image_free);
  if (!decoded) return std::nullopt;
  const auto* first = static_cast<const Pixel*>(decoded.get());
  bitmap.pixels.assign(first, first + static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
  return bitmap;
}

Status WritePng(const std::string& path, const Bitmap& bitmap) {
  // Encoded in memory, since stb does not notice a write that fails.
  std::string png;
  const auto collect = [](void* target, void* bytes, int count) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
  };
  if (stbi_write_png_to_func(collect, &png, bitmap.size.x, bitmap.size.y, Channels, bitmap.pixels.data(), 0) == 0) {
    return {"cannot encode " + path};
  }
  return ReplaceFile(path, png);
}

}  // namespace cinder::platform
