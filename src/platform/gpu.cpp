/*
 * Wraps GL ES 3 objects in owning classes and draws batches of quads with them. BeginFrame stores
 * the view that DrawIntoView, Origin and ReadView rely on later, and DrawInto redirects drawing to
 * a texture until DrawIntoView. Each draw uploads its corners into one shared vertex buffer and
 * reuses an index buffer built once at the start. Between calls blending is on, the scissor test
 * is off and texture unit 0 is active; a method that changes one of these puts it back.
 */
#include "platform/gpu.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace cinder::platform {
namespace {

using LogReader = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

// GL's shader and program log getters share this signature, so one function serves both. The array
// starts zeroed, so an empty log gives an empty string.
std::string FirstLineOfLog(GLuint object, LogReader read) {
  std::array<char, 512> log{};
  read(object, log.size(), nullptr, log.data());
  return {log.begin(), std::ranges::find_if(log, [](char letter) { return letter == '\n' || letter == '\0'; })};
}

/// Returns the compiler's complaint, or nothing.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
  const GLuint stage = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  GLint compiled = GL_FALSE;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  std::string complaint = compiled == GL_TRUE ? "" : FirstLineOfLog(stage, glGetShaderInfoLog);
  // Attached even if it failed to compile: linking then fails too, which leaves the Shader
  // constructor one place to clean up and throw.
  glAttachShader(program, stage);
  glDeleteShader(stage);  // it lives on with the program
  return complaint;
}

std::vector<GLushort> QuadIndices() {
  std::vector<GLushort> indices;
  indices.reserve(std::size_t{Gpu::MaxQuads} * 6);
  for (int quad = 0; quad < Gpu::MaxQuads; ++quad) {
    // Two triangles share the diagonal from corner 0 to corner 2. Quad 1 gives 4, 5, 6, 4, 6, 7,
    // and the last quad, 16383, reaches corner 65535, the largest that 16 bits hold.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
  }
  return indices;
}

// Types other than float are normalized, so a colour byte of 255 reaches the shader as 1.0. The
// attribute remembers the buffer bound to GL_ARRAY_BUFFER during this call, so `_corners` must be
// bound first.
void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

// glClear ignores the viewport but obeys the scissor box, so a caller that wants only a part
// cleared sets the scissor first. The alpha written is 1, whatever the colour's own.
void Clear(Pixel color) {
  glClearColor(color.r / 255.F, color.g / 255.F, color.b / 255.F, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Texture::Texture(glm::ivec2 size, Sampling sampling) : _size(size) {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  // Checked before the texture is made: a constructor that throws gets no destructor call to
  // delete it.
  if (std::max(size.x, size.y) > largest) {
    throw DisplayError(fmt::format("the graphics driver cannot hold a texture of {} x {}", size.x, size.y));
  }
  glGenTextures(1, &_id);
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  const GLint filter = sampling == Sampling::Smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() { glDeleteTextures(1, &_id); }

void Texture::Write(glm::ivec2 corner, const Bitmap& bitmap) {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  bitmap.pixels.data());
}

void Texture::Write(glm::ivec2 corner, const Bitmap& bitmap, glm::ivec2 from, glm::ivec2 size) {
  Bind();
  // Makes GL step a whole bitmap row between the rows it reads, not just `size.x` texels. The
  // setting is global, so it goes back to 0, on which the other Write relies for its tightly
  // packed rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, bitmap.size.x);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  &bitmap.At(from.x, from.y));
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// Unit 0 is made active again because the constructor and both Writes bind without choosing a
// unit.
void Texture::Bind(int unit) const {
  if (unit != 0) glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _id);
  if (unit != 0) glActiveTexture(GL_TEXTURE0);
}

DrawTarget::DrawTarget(glm::ivec2 size, Texture::Sampling sampling) : _size(size), _texture(size, sampling) {
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Id(), 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Leaves the window bound, so a target has to be built outside a DrawInto span.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // The destructor will not run after the throw, so the framebuffer goes here; `_texture` is
    // already complete and frees itself.
    glDeleteFramebuffers(1, &_framebuffer);
    throw DisplayError(fmt::format("the graphics driver cannot draw into a texture ({:#x})", status));
  }
}

DrawTarget::~DrawTarget() { glDeleteFramebuffers(1, &_framebuffer); }

Shader::Shader(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource)
    : _id(glCreateProgram()) {
  std::string complaint = AttachStage(_id, GL_VERTEX_SHADER, vertexSource);
  complaint += AttachStage(_id, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_id);
  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  // The link log is used only when neither stage complained, since a failed compile explains more
  // than the failed link it causes.
  if (complaint.empty()) complaint = FirstLineOfLog(_id, glGetProgramInfoLog);
  glDeleteProgram(_id);
  throw DisplayError(fmt::format("{}: {}", name, complaint));
}

Shader::~Shader() { glDeleteProgram(_id); }

void Shader::Use() const { glUseProgram(_id); }

void Shader::Set(const char* uniform, int value) const { glUniform1i(glGetUniformLocation(_id, uniform), value); }

void Shader::Set(const char* uniform, float value) const { glUniform1f(glGetUniformLocation(_id, uniform), value); }

void Shader::Set(const char* uniform, glm::vec2 value) const {
  glUniform2f(glGetUniformLocation(_id, uniform), value.x, value.y);
}

void Shader::Set(const char* uniform, glm::vec4 value) const {
  glUniform4f(glGetUniformLocation(_id, uniform), value.x, value.y, value.z, value.w);
}

Gpu::Gpu() {
  glGenVertexArrays(1, &_layout);
  glBindVertexArray(_layout);

  const std::vector<GLushort> indices = QuadIndices();
  glGenBuffers(1, &_indices);
  // The vertex array records this binding, so binding `_layout` in DrawQuads brings the indices
  // with it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
               GL_STATIC_DRAW);

  glGenBuffers(1, &_corners);
  glBindBuffer(GL_ARRAY_BUFFER, _corners);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

  glGenSamplers(1, &_nearest);
  glSamplerParameteri(_nearest, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(_nearest, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(_nearest, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(_nearest, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  // The colours are already multiplied by their alpha, so the source counts in full.
  // Half-transparent white, 128 in all four channels, adds 128 to about half of what lies beneath.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Gpu::~Gpu() {
  glBindSampler(0, 0);
  glDeleteSamplers(1, &_nearest);
  glDeleteBuffers(1, &_corners);
  glDeleteBuffers(1, &_indices);
  glDeleteVertexArrays(1, &_layout);
}

// Binds no framebuffer itself, so an earlier DrawInto must have been ended by DrawIntoView.
void Gpu::BeginFrame(const View& view, Pixel background) {
  _view = view;
  _drawCalls = 0;
  _pixelsDrawn = 0;
  glViewport(view.left, 0, view.size.x, view.size.y);
  if (view.left > 0) {
    // With no scissor this blackens the whole window, bars included; the scissor then confines the
    // background to the view.
    Clear({});
    glScissor(view.left, 0, view.size.x, view.size.y);
    glEnable(GL_SCISSOR_TEST);
  }
  Clear(background);
  glDisable(GL_SCISSOR_TEST);
}

void Gpu::DrawInto(const DrawTarget& target, std::optional<Pixel> background) {
  glBindFramebuffer(GL_FRAMEBUFFER, target._framebuffer);
  glViewport(0, 0, target._size.x, target._size.y);
  // Only the address is kept, so the target must live until DrawIntoView.
  _target = &target;
  if (background) Clear(*background);
}

void Gpu::DrawIntoView() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(_view.left, 0, _view.size.x, _view.size.y);
  _target = nullptr;
}

// Fragment coordinates count from the corner of the whole surface: the view starts `left` pixels
// into the window, a target at 0.
glm::vec2 Gpu::Origin() const { return {_target != nullptr ? 0 : _view.left, 0}; }

void Gpu::DrawCeiling(std::span<const Vertex> corners) {
  // GL_MIN ignores the blend factors and compares raw channels: 200 beneath a quad's 120 becomes
  // 120, beneath 230 it stays 200. It needs blending on, so the quads must not be drawn as opaque.
  glBlendEquation(GL_MIN);
  DrawQuads(corners);
  glBlendEquation(GL_FUNC_ADD);
}

void Gpu::Fill(Pixel color) {
  std::array<GLint, 4> box{};
  // The viewport matches whatever is being drawn into, so reading it back serves the view and a
  // target alike.
  glGetIntegerv(GL_VIEWPORT, box.data());
  glScissor(box[0], box[1], box[2], box[3]);
  glEnable(GL_SCISSOR_TEST);
  Clear(color);
  glDisable(GL_SCISSOR_TEST);
}

void Gpu::Fill(Pixel color, glm::ivec2 corner, glm::ivec2 size) {
  // glScissor rejects a negative size and keeps its previous box, which the clear would then fill.
  if (size.x <= 0 || size.y <= 0) return;
  const glm::ivec2 origin(Origin());
  glScissor(origin.x + corner.x, origin.y + corner.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
  Clear(color);
  glDisable(GL_SCISSOR_TEST);
}

void Gpu::DrawQuads(std::span<const Vertex> corners, bool opaque, bool nearest) {
  // `_isNearest` mirrors the sampler bound to unit 0 and saves rebinding it on each draw. Binding
  // a sampler there anywhere else would put the two out of step.
  if (nearest != _isNearest) {
    // A sampler bound to the unit overrides what the texture there was made with; none leaves that to it.
    glBindSampler(0, nearest ? _nearest : 0);
    _isNearest = nearest;
  }
  if (opaque) glDisable(GL_BLEND);
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _corners);
  // Fresh storage for each draw lets the driver avoid waiting for an earlier draw that still reads
  // the old corners.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size_bytes()), corners.data(), GL_STREAM_DRAW);
  // Twelve corners make 3 quads and 18 indices; dividing first drops an incomplete last quad. The
  // index buffer covers MaxQuads quads, so a call must not pass more.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(corners.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
  if (opaque) glEnable(GL_BLEND);
  ++_drawCalls;
  for (std::size_t first = 0; first + 3 < corners.size(); first += 4) {
    // Half the cross product of the diagonals.
    const glm::vec2 one = corners[first + 2].position - corners[first].position;
    // For a 10 by 4 rectangle the diagonals are (10, 4) and (-10, 4), which gives 80 / 2 = 40
    // pixels. The absolute value makes the winding irrelevant.
    const glm::vec2 other = corners[first + 3].position - corners[first + 1].position;
    _pixelsDrawn += std::abs(one.x * other.y - one.y * other.x) / 2;
  }
}

void Gpu::Finish() { glFinish(); }

Bitmap Gpu::ReadView() const {
  Bitmap bitmap(_view.size);
  const glm::ivec2 size = bitmap.size;
  // Reads the bound framebuffer, so the view has to be the one being drawn into.
  glReadPixels(_view.left, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL's rows run from the bottom.
  for (int y = 0; y < size.y / 2; ++y) {
    // Swaps rows in pairs from the outside in. Of 5 rows, 0 trades with 4 and 1 with 3, while the
    // middle one stays.
    std::ranges::swap_ranges(std::span(&bitmap.At(0, y), size.x), std::span(&bitmap.At(0, size.y - 1 - y), size.x));
  }
  return bitmap;
}

}  // namespace cinder::platform
