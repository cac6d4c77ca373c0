/*
 * Puts AudioSource into the type registry that the caller passes in.
 */
#include "engine/audio/register.h"

#include "engine/audio/audio_source.h"
#include "engine/content/type_registry.h"

namespace cinder {

void RegisterAudio(TypeRegistry& types) { types.Add<AudioSource>(); }

}  // namespace cinder
