/*
 * Holds the settings and named shader properties of a material. Describe binds them to content
 * fields, and Validate throws on combinations that cannot work. Setters change only properties
 * already declared, and raise the revision when a value differs, which tells users of the material
 * that their picture is stale.
 */
#include "engine/render/material.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "platform/files.h"

namespace cinder {
namespace {

/// Whether the value changed.
template <class T>
bool SetProperty(const Material& material, Material::Properties<T>& properties, std::string_view name, T value) {
  const auto found = properties.find(name);
  if (found == properties.end()) {
    Log::Error("Material {} has no property {} of that type.", material.Id(), name);
    return false;
  }
  // Stores the value and compares the old one with it. A NaN differs even from itself, so setting
  // it counts as a change each time.
  return std::exchange(found->second, value) != value;
}

template <class T>
T GetProperty(const Material::Properties<T>& properties, std::string_view name) {
  const auto found = properties.find(name);
  // Silent when the name is missing, unlike setting.
  return found != properties.end() ? found->second : T{0};
}

}  // namespace

void Material::Describe(Fields& fields) {
  fields("additive", additive);
  fields("grey", grey);
  fields("shader", shader);
  fields("margin", margin);
  fields("drawnWhile", drawnWhile);
  fields("shadeDetail", shadeDetail);
  fields("floats", floats);
  fields("vectors", vectors);
  fields("colors", colors);
}

void Material::Validate() {
  if (!shader.empty() && !platform::Exists(fmt::format("{}/shaders/{}.frag", platform::AssetsFolder(), shader))) {
    throw ContentError(fmt::format("there is no shader {}.frag", shader));
  }
  // A missing float reads as 0, so a misspelt name would keep the material from ever being drawn.
  if (!drawnWhile.empty() && !floats.contains(drawnWhile)) throw ContentError("drawnWhile names none of the floats");
  if (margin > 0 && shader.empty()) throw ContentError("only a shader can draw in a margin");
  // At 0.25, a view of 1600 by 800 has its shade worked out at 400 by 200; 0 turns this off.
  if (shadeDetail < 0 || shadeDetail > 1) throw ContentError("shadeDetail is a share of the view, from 0 to 1");
  if (shadeDetail > 0 && shader.empty()) throw ContentError("only a shader can be a shade");
}

// What is drawn with a material that is set to what it was need not be drawn again.
void Material::SetFloat(std::string_view name, float value) {
  if (SetProperty(*this, floats, name, value)) ++revision;
}

void Material::SetVector(std::string_view name, Vec2 value) {
  if (SetProperty(*this, vectors, name, value)) ++revision;
}

float Material::GetFloat(std::string_view name) const { return GetProperty(floats, name); }

Vec2 Material::GetVector(std::string_view name) const { return GetProperty(vectors, name); }

}  // namespace cinder
