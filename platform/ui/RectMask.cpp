/*
 * Registers the mask, a marker that hit testing looks for on ancestors.
 */
#include "platform/ui/RectMask.h"

#include "platform/core/ComponentRegistry.h"

namespace engine {
ENGINE_REGISTER_COMPONENT(engine::RectMask)
}  // namespace engine
