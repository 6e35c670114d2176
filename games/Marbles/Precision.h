#pragma once
// One precision class of the wolf: how far its shot may turn and how much its
// force may be off. Set in the wolf marble's template.
#include <cstdint>

#include "platform/core/Field.h"

namespace Marbles {
// A label naming a precision class; the shot logic does not read it.
enum class PrecisionType : int32_t { Good = 0, Normal = 1, Bad = 2 };
}  // namespace Marbles

ENGINE_ENUM_NAMES(Marbles::PrecisionType, "Good", "Normal", "Bad")

namespace Marbles {

struct Precision {
  Marbles::PrecisionType PrecisionType = Marbles::PrecisionType::Good;
  float AngleRange = 0;            // degrees: the shot turns by a draw in [-AngleRange, +AngleRange]
  float ForcePercentageError = 0;  // fraction: the force is scaled by 1 + a draw in [-e, +e]
  static void Fields(engine::FieldList& f) {
    f.Add("PrecisionType", &Precision::PrecisionType)
        .Add("AngleRange", &Precision::AngleRange)
        .Add("ForcePercentageError", &Precision::ForcePercentageError);
  }
};

}  // namespace Marbles
