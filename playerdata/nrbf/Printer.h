#pragma once
// A readable text of a graph, for logs, dumps and tests. Two graphs print the same text exactly
// when they hold the same classes, members, types, values and sharing: a node gets a label "#n"
// the first time and is shown as "-> #n" after that. The inline layout flag is not shown.
#include <string>

#include "playerdata/nrbf/Value.h"

namespace Nrbf {

class Printer {
 public:
  static std::string ToText(const Value& root);
};

}  // namespace Nrbf
