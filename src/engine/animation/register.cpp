/*
 * Adds the animation assets and the component that plays them in one call.
 */
#include "engine/animation/register.h"

#include "engine/animation/animator.h"
#include "engine/content/type_registry.h"

namespace cinder {

void RegisterAnimation(TypeRegistry& types) { types.Add<AnimationClip, AnimatorController, Animator>(); }

}  // namespace cinder
