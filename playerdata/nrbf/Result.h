#pragma once
// A value or the Error that prevented it. The codec reports every failure through this; nothing throws.
#include <utility>
#include <variant>

#include "playerdata/nrbf/Error.h"

namespace Nrbf {

template <typename T>
class Result {
 public:
  Result(T value) : v_(std::move(value)) {}
  Result(Error error) : v_(std::move(error)) {}

  bool Ok() const { return v_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  // Only when Ok().
  const T& Get() const& { return std::get<0>(v_); }
  T& Get() & { return std::get<0>(v_); }
  T&& Get() && { return std::get<0>(std::move(v_)); }
  // Only when !Ok().
  const Error& Failure() const { return std::get<1>(v_); }

 private:
  std::variant<T, Error> v_;
};

}  // namespace Nrbf
