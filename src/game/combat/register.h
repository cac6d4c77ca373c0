/*
 * Declares the one call that registers the combat types.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterCombat(TypeRegistry& types);

}  // namespace cinder
