#pragma once

namespace cinder {

class TypeRegistry;

void RegisterEquipment(TypeRegistry& types);

}  // namespace cinder
