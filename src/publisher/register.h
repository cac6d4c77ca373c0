/*
 * Declares the function that registers the publisher's types.
 */
#pragma once

namespace cinder {

class TypeRegistry;

void RegisterPublisher(TypeRegistry& types);

}  // namespace cinder
