/*
 * Declares the one call that registers the card types.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterCards(TypeRegistry& types);

}  // namespace cinder
