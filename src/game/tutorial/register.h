/*
 * Declares the one call that registers the tutorial's types.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterTutorial(TypeRegistry& types);

}  // namespace cinder
