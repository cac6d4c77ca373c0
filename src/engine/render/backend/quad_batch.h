#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/render/backend/cover.h"
#include "platform/gpu.h"

namespace cinder {

class Material;

/// A fragment shader's source as it is built for what lies beneath a tint, which its colour is mixed toward.
std::string FadedShaderSource(std::string source);
/// The same, for what lies beneath a shade too, which it samples.
std::string ShadedShaderSource(std::string source);

/// Which shader draws a quad. For a material's own, also what it is told of the thing it draws.
struct Shading {
  bool textured = true;
  const Material* material = nullptr;
  Rect uvBounds;                               // of the sprite in the atlas
  Vec2 uvPerPixel{0};                          // per design pixel of the sprite
  Affine screenToWorld;                        // or to the canvas
  const platform::Texture* texture = nullptr;  // or else the atlas

  bool operator==(const Shading&) const = default;
};

/// Gathers quads, in screen pixels, and sends what shows of them to the GPU in as few draw calls as their shaders
/// allow.
///
/// A frame that begins as the last one did, as behind a popup over a paused level, need not draw that beginning again:
/// once it has stayed the same for two frames it is drawn once into a picture of the screen, and later frames start by
/// copying that picture until something in it moves. What comes to stand still after it, such as a popup that has
/// finished opening, is then drawn over the picture, and what the picture holds is not drawn again.
///
/// A plain colour over the whole screen, such as the dimming behind a popup, costs a screen of pixels for nothing but
/// a tint: it is folded into what lies beneath it instead, each of which is drawn already mixed toward it. Over an
/// opaque bottom that gives the same picture. So is one with a rectangular hole in it, as a lesson's dimming around
/// the button to tap: what lies beneath is drawn in two parts, the one in the hole left out of that tint.
///
/// A shade over the whole screen that changes slowly across it, such as the night, is folded in the same way: it is
/// worked out into a small picture, and what lies beneath it is drawn already darkened by a sample of that.
class QuadBatch {
 public:
  using Quad = std::array<platform::Vertex, 4>;

  explicit QuadBatch(platform::Gpu& gpu);
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;
  ~QuadBatch();

  /// `time` is for shaders that move, in seconds. The screen is first filled with `background`.
  void BeginFrame(Vec2i screenSize, float time, platform::Pixel background, const platform::Texture& atlas);
  void SetShading(const Shading& shading);
  /// Where in the atlas plain white lies, which a textured quad may draw as plain colour.
  void SetWhite(const Rect& uvs) { _white = uvs; }
  /// Only what lies inside `clip` is drawn: cutting quads here, where a scissor would end the draw call, keeps it
  /// going. Inside `solid` the quad hides all that came before it. `rimIsClear` says that the texels along the quad's
  /// edges are clear: then it may be cut around what hides it even when it is turned. A quad of the atlas drawn
  /// upright at its own size, a texel to a pixel, is put on whole pixels and sampled nearest.
  void Add(const Quad& quad, const Rect& clip, const Rect& solid, bool rimIsClear = false);
  /// Draws what was added so far: the atlas may then change under it. The frame's beginning is then drawn afresh.
  void Flush();
  /// Draws the rest of the frame.
  void EndFrame();
  /// How many of the quads added in the last frame were copied from the picture of an earlier one.
  size_t FrozenQuads() const { return _frozen.count; }

 private:
  struct Entry {
    Quad quad;
    Rect clip;
    Rect solid;
    size_t shading = 0;
    bool rimIsClear = false;
    bool nearest = false;  // sampled so, at its own size on whole pixels
  };
  /// Some of an entry that nothing hides.
  struct Piece {
    const Entry* entry = nullptr;
    Rect clip;
    bool inHole = false;   // of the tint with a hole that lies over it
    bool nearest = false;  // sampled so
  };
  /// Plain colour over all the screen but a rectangle, in a few pieces.
  struct Hole {
    size_t first = 0;  // entries
    size_t last = 0;
    Rect rect;
  };

  struct Program {
    Program(const std::string& name, const std::string& vertexSource, const std::string& fragmentSource)
        : shader(name, vertexSource, fragmentSource), readsTime(fragmentSource.find("_Time") != std::string::npos) {}

    platform::Shader shader;
    bool readsTime;  // and so moves even while nothing else does
  };
  /// The picture of a frame's first entries.
  struct Frozen {
    std::unique_ptr<platform::DrawTarget> picture;
    size_t count = 0;
  };

  /// Draws the entries from back to front, each over the last. Over `bottom`, the colour that fills the screen before
  /// them, they are the whole picture and may fold the tints over them into themselves: the bottom is then filled
  /// again, tinted too, where it shows.
  void Draw(std::span<const Entry> entries, std::optional<platform::Pixel> bottom = std::nullopt);
  /// Whether the entry is a plain tint over all the screen.
  bool IsTint(const Entry& entry) const;
  /// Whether the entry is an even plain colour that lets some of what lies beneath show.
  bool IsPlainFill(const Entry& entry) const;
  /// The pieces of a tint over all the screen but a hole, if the plain fills ending at `last` make one.
  std::optional<Hole> FindHole(std::span<const Entry> entries, size_t last) const;
  /// Whether the entry is a shade over all the screen that can be worked out coarsely.
  bool IsShade(const Entry& entry) const;
  /// The topmost shade with no tint beneath it, drawn into its small picture, if there is one.
  std::optional<size_t> FoldShade(std::span<const Entry> entries);
  void DrawShade(const Entry& entry);
  /// For each entry, the tints that lie over it folded into one, premultiplied; none unless there is one to fold.
  /// Returns those over the bottom.
  glm::vec4 FoldTints(std::span<const Entry> entries);
  /// From front to back.
  void FindVisiblePieces(std::span<const Entry> entries);
  /// Cut in two where a tint's hole lies over it.
  void AddPiece(const Entry& entry, const Rect& clip, bool isBeneathHole);
  /// Which pieces are sampled nearest, of those that may be.
  void ChooseSampling();
  void FillBottom(platform::Pixel bottom, const glm::vec4& underAll);
  void AppendClipped(const Quad& quad, const Rect& clip);
  void Send(const Shading& shading, bool opaque, const glm::vec4& fade, bool shaded, bool nearest);
  /// Over the light added beneath a tint or a shade, as far as white would show through them.
  void DrawCeiling(const glm::vec4& fade, bool shaded);
  /// `shaded` implies `faded`.
  const Program& ProgramFor(const Shading& shading, bool faded = false, bool shaded = false);
  void SetUniforms(const platform::Shader& shader, const Shading& shading, Vec2i screenSize) const;
  void SetShadeUniforms(const platform::Shader& shader) const;

  /// How many entries this frame begins with that are as they were in the last, and not moved by the time.
  size_t StillSinceLastFrame();
  bool IsStill(const Entry& entry, const Entry& before, const std::vector<Shading>& shadingsBefore,
               const std::vector<uint64_t>& revisionsBefore);
  /// Whether drawing the first `count` entries once, and copying them later, saves more than it costs.
  bool IsWorthFreezing(size_t count) const;
  /// Adds the entries up to `count` to the picture.
  void Freeze(size_t count);
  /// This frame's entries, with those in the picture replaced by a copy of it.
  void DrawOverFrozen();
  void RememberFrame();

  platform::Gpu& _gpu;
  std::map<std::string, Program, std::less<>> _shaders;
  std::vector<Shading> _shadings;  // the last is the present one
  std::vector<Entry> _entries;
  Cover _cover;
  std::vector<Piece> _pieces;
  std::vector<platform::Vertex> _corners;
  std::vector<glm::vec4> _fades;           // of each entry being drawn, or none
  std::optional<Hole> _hole;               // in the tints folded into the entries being drawn
  std::vector<glm::vec4> _holeFades;       // of each entry beneath the hole, in it
  glm::vec4 _underHole{0};                 // the fade of the bottom in the hole
  std::vector<platform::Vertex> _ceiling;  // of light added beneath a tint in the draw call being gathered
  std::unique_ptr<platform::DrawTarget> _shade;
  std::optional<size_t> _shadeAt;  // of the entries being drawn: the shade folded into those before it
  Entry _bottom;                   // the screen's colour beneath a shade, where it shows
  Vec2i _screenSize{1};
  float _time = 0;
  platform::Pixel _background;
  const platform::Texture* _atlas = nullptr;
  Rect _white;

  bool _isWhole = true;  // nothing of this frame was drawn yet
  std::vector<Entry> _lastEntries;
  std::vector<Shading> _lastShadings;
  std::vector<uint64_t> _lastRevisions;  // of each shading's material
  platform::Pixel _lastBackground;
  Vec2i _lastScreenSize{0};
  Frozen _frozen;
  std::vector<Entry> _overFrozen;
};

}  // namespace cinder
