/*
 * Registers LayoutElement with the component registry and does nothing else.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/core/ComponentRegistry.h"

namespace engine {
ENGINE_REGISTER_COMPONENT(engine::LayoutElement)
}  // namespace engine
