/*
 * Declares the single call that registers the chapter and map types.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterChapters(TypeRegistry& types);

}  // namespace cinder
