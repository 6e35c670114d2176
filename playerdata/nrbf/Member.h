#pragma once
// One member of a class object: its name, its declared type and its value.
#include <string>

#include "playerdata/nrbf/MemberType.h"
#include "playerdata/nrbf/Value.h"

namespace Nrbf {

struct Member {
  std::string name;
  MemberType type;
  Value value;
};

}  // namespace Nrbf
