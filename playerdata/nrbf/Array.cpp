/*
 * Answers an index past the end with one static null, so the returned reference does not dangle.
 */
#include "playerdata/nrbf/Array.h"

namespace Nrbf {

const Value& Array::At(size_t i) const {
  static const Value kNull;
  return i < elements_.size() ? elements_[i] : kNull;
}

}  // namespace Nrbf
