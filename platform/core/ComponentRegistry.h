#pragma once
// Component types by name, with their fields, so files can create and set them.
// Register a type once in its source file:
//   ENGINE_REGISTER_COMPONENT(Marbles::Controller)
// and list its fields (base fields first) in a static member:
//   static void Fields(engine::FieldList& f) { Level::Fields(f); f.Add("speed", &Controller::speed); }
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Field.h"

namespace engine {

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  FieldList fields;
};

class ComponentRegistry {
 public:
  static void Register(ComponentType type);
  static const ComponentType* Find(const std::string& name);
  static const ComponentType* Find(std::type_index type);
  static std::vector<std::string> Names();
};

template <class T>
struct ComponentRegistrar {
  explicit ComponentRegistrar(const char* name) {
    ComponentType t;
    t.name = name;
    t.type = typeid(T);
    t.create = [] { return std::make_unique<T>(); };
    if constexpr (HasFields<T>::value) T::Fields(t.fields);
    ComponentRegistry::Register(std::move(t));
  }
};

#define ENGINE_CAT2(a, b) a##b
#define ENGINE_CAT(a, b) ENGINE_CAT2(a, b)
#define ENGINE_REGISTER_COMPONENT(T) \
  static ::engine::ComponentRegistrar<T> ENGINE_CAT(componentRegistrar_, __LINE__){#T};

}  // namespace engine
