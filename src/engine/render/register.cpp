/*
 * Hands the camera, material, sorting group and drawable types to the type registry in one call,
 * so that registration has a single entry point. It keeps no state of its own.
 */
#include "engine/render/register.h"

#include "engine/content/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/ground_strip.h"
#include "engine/render/drawables/line_renderer.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/drawables/world_text.h"

namespace cinder {

void RegisterRender(TypeRegistry& types) {
  types.Add<Camera, Material, SortingGroup, SpriteRenderer, ViewFill, GroundStrip, LineRenderer, TrailRenderer,
            ParticleSystem, WorldText>();
}

}  // namespace cinder
