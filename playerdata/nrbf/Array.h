#pragma once
// A single-dimensional array with zero lower bound: its element type and its elements.
#include <vector>

#include "playerdata/nrbf/MemberType.h"
#include "playerdata/nrbf/Value.h"

namespace Nrbf {

class Array {
 public:
  explicit Array(MemberType elementType, std::vector<Value> elements = {})
      : elementType_(std::move(elementType)), elements_(std::move(elements)) {}

  const MemberType& ElementType() const { return elementType_; }
  std::vector<Value>& Elements() { return elements_; }
  const std::vector<Value>& Elements() const { return elements_; }
  size_t Size() const { return elements_.size(); }
  // Null past the end.
  const Value& At(size_t i) const;

 private:
  MemberType elementType_;
  std::vector<Value> elements_;
};

}  // namespace Nrbf
