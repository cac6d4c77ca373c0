/*
 * Offers the audio registration, with the registry declared by name only.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterAudio(TypeRegistry& types);

}  // namespace cinder
