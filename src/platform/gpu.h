#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <string>

#include "platform/bitmap.h"
#include "platform/window.h"

// A thin layer over GL ES 3. Everything here needs a Window, and must be gone before it is.
namespace cinder::platform {

/// A corner of a quad. Shaders receive the three fields at locations 0, 1 and 2.
struct Vertex {
  glm::vec2 position;
  glm::vec2 uv;
  Pixel color;  // premultiplied
};

/// A picture on the GPU, sampled smoothly unless it is only ever drawn at its own size.
class Texture {
 public:
  enum class Sampling { Smooth, Nearest };

  explicit Texture(glm::ivec2 size, Sampling sampling = Sampling::Smooth);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  void Write(glm::ivec2 corner, const Bitmap& bitmap);
  /// Only the part of `bitmap` at `from`, of `size` texels.
  void Write(glm::ivec2 corner, const Bitmap& bitmap, glm::ivec2 from, glm::ivec2 size);
  /// To the texture unit that a shader's sampler set to `unit` reads.
  void Bind(int unit = 0) const;
  unsigned Id() const { return _id; }
  glm::ivec2 Size() const { return _size; }

 private:
  unsigned _id = 0;
  glm::ivec2 _size;
};

/// A texture that drawing can be sent into instead of the window, to be drawn from later.
class DrawTarget {
 public:
  explicit DrawTarget(glm::ivec2 size, Texture::Sampling sampling = Texture::Sampling::Nearest);
  DrawTarget(const DrawTarget&) = delete;
  DrawTarget& operator=(const DrawTarget&) = delete;
  ~DrawTarget();

  glm::ivec2 Size() const { return _size; }
  const Texture& Picture() const { return _texture; }

 private:
  friend class Gpu;

  glm::ivec2 _size;
  Texture _texture;
  unsigned _framebuffer = 0;
};

/// A vertex and a fragment shader, linked.
class Shader {
 public:
  /// Throws DisplayError with `name` and the compiler's words.
  Shader(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource);
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  ~Shader();

  void Use() const;
  /// These need the shader to be in use. A uniform that it lacks is skipped.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, glm::vec2 value) const;
  void Set(const char* uniform, glm::vec4 value) const;

 private:
  unsigned _id = 0;
};

/// Draws quads with premultiplied alpha into the window.
class Gpu {
 public:
  /// The most that one draw call takes: their corners are numbered in 16 bits.
  static constexpr int MaxQuads = 16384;

  Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;
  ~Gpu();

  /// Fills the view with `background`, and the bars beside it with black.
  void BeginFrame(const View& view, Pixel background);
  /// Until `DrawIntoView`, draws into the target instead, which starts filled with `background`, or else as it was.
  /// Corners stay in the view's pixels.
  void DrawInto(const DrawTarget& target, std::optional<Pixel> background);
  void DrawIntoView();
  /// What is being drawn into: a target, or none for the view.
  const DrawTarget* Target() const { return _target; }
  /// Where the pixels being drawn into begin, in the coordinates that a fragment shader is given.
  glm::vec2 Origin() const;
  /// Fills what is being drawn into, the view or a target, with `color` again.
  void Fill(Pixel color);
  /// The same within a rectangle of whole pixels, counted as corners are.
  void Fill(Pixel color, glm::ivec2 corner, glm::ivec2 size);
  /// One draw call with the shader in use and the bound texture. Four corners a quad, in order round it. Opaque
  /// quads replace what lies beneath them, which skips reading it. `nearest` samples the texture on unit 0 nearest,
  /// however it was made to be sampled.
  void DrawQuads(std::span<const Vertex> corners, bool opaque = false, bool nearest = false);
  /// Lowers each channel of what lies beneath the quads to theirs, where it is higher, with the shader in use.
  void DrawCeiling(std::span<const Vertex> corners);
  /// Since the frame began.
  int DrawCalls() const { return _drawCalls; }
  /// Pixels that quads covered since the frame began, each layer counted: with no GPU, what a frame costs.
  double PixelsDrawn() const { return _pixelsDrawn; }
  /// Returns once everything asked for is drawn.
  void Finish();
  /// The view as drawn so far.
  Bitmap ReadView() const;

 private:
  unsigned _layout = 0;
  unsigned _corners = 0;
  unsigned _indices = 0;
  unsigned _nearest = 0;  // a sampler
  bool _isNearest = false;
  View _view;
  const DrawTarget* _target = nullptr;
  int _drawCalls = 0;
  double _pixelsDrawn = 0;
};

}  // namespace cinder::platform
