#pragma once
// Small enumerations shared by every drawn thing, with their names for scene
// files (their SDL values are in SdlConvert.h).
#include "platform/core/Field.h"
#include "platform/core/Math.h"

namespace engine {

enum class BlendMode { Normal, Additive, Multiply };
// How a renderer reacts to sprite masks.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

}  // namespace engine

ENGINE_ENUM_NAMES(engine::BlendMode, "Normal", "Additive", "Multiply")
ENGINE_ENUM_NAMES(engine::MaskInteraction, "None", "VisibleInsideMask", "VisibleOutsideMask")
