#pragma once
// Refuses graphs the codec does not carry: a cycle of objects and arrays, or a chain of more than
// Limits::kMaxDepth of them. Without cycles shared nodes are fine; the walk is iterative and
// visits every node once, so any graph is checked in linear time without deep recursion.
#include <optional>
#include <vector>

#include "playerdata/nrbf/Error.h"
#include "playerdata/nrbf/Value.h"

namespace Nrbf {

class GraphCheck {
 public:
  static std::optional<Error> Check(const std::vector<Value>& starts);
};

}  // namespace Nrbf
