#pragma once

#include "engine/content/fields.h"

namespace cinder {

/// Pixels from the top left of the screen.
using PixelPoint = std::array<int, 2>;
using PixelRect = std::array<int, 4>;  // x, y, width, height

Vec2 CentreOf(const PixelRect& rect);
/// From the game's screen space, which has y up.
PixelRect ToPixels(const Rect& screenRect);
PixelPoint ToPixels(Vec2 screenPoint);

/// What is on the screen, as the `look` command tells it. What the game does not have at the moment is empty.
struct Look {
  struct Text {
    std::string text;
    PixelRect rect{};
    void Describe(Fields& fields);
  };
  struct Control {
    std::string name;
    PixelRect rect{};
    bool usable = false;
    Ref<Component> component;
    void Describe(Fields& fields);
  };
  struct Train {
    float health = 0;
    float maxHealth = 0;
    float shield = 0;
    void Describe(Fields& fields);
  };
  struct Item {
    std::string type;
    int level = 1;
    std::string place;  // "belt" or "grid"
    bool adLocked = false;
    std::vector<std::array<int, 2>> shape;  // column, row
    std::vector<std::array<int, 2>> cells;  // row, column
    PixelPoint grab{};
    void Describe(Fields& fields);
  };
  struct Cell {
    int row = 0;
    int col = 0;
    bool locked = false;
    PixelRect rect{};
    void Describe(Fields& fields);
  };

  std::optional<std::string> state;
  std::optional<std::string> phase;
  std::optional<int> chapter;
  std::optional<int> level;
  float timeScale = 1;
  std::vector<std::string> popups;
  bool advert = false;
  int errors = 0;
  std::optional<std::map<std::string, int>> wallet;
  std::optional<Train> train;
  std::vector<Text> texts;
  std::vector<Control> controls;
  std::vector<Item> items;
  std::vector<Cell> cells;

  /// Of the running game; all but `errors`, which the driver counts.
  static Look Take();
  /// Adds the map's labels and the damage numbers to `texts`. It searches the whole scene, so `Take` leaves them out.
  void AddWorldTexts();
  /// Moves every rect and point that many pixels to the right.
  void MoveRight(int pixels);
  void Describe(Fields& fields);

  /// The first of that name, a usable one before any other.
  const Control* FindControl(std::string_view name) const;
  bool CanUse(std::string_view controlName) const;
  /// Whether some text contains `part`.
  bool Shows(std::string_view part) const;
  bool HasPopup(std::string_view name) const;
};

}  // namespace cinder
