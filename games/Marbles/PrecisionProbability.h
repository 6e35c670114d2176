#pragma once
// A row of the wolf's precision table: a class and its chance in percent. The
// rows of a table sum to 100.
#include "games/Marbles/Precision.h"

namespace Marbles {

struct PrecisionProbability {
  Marbles::Precision Precision;
  float Probability = 0;  // percent
  static void Fields(engine::FieldList& f) {
    f.Add("Precision", &PrecisionProbability::Precision).Add("Probability", &PrecisionProbability::Probability);
  }
};

}  // namespace Marbles
