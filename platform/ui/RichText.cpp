/*
 * Registers the rich text label, which otherwise behaves as Text.
 */
#include "platform/ui/RichText.h"

#include "platform/core/ComponentRegistry.h"

namespace engine {
ENGINE_REGISTER_COMPONENT(engine::RichText)
}  // namespace engine
