/*
 * Holds the parts of Value that handle object and array pointers, where a node's address serves as
 * its identity.
 */
#include "playerdata/nrbf/Value.h"

#include "playerdata/nrbf/Array.h"
#include "playerdata/nrbf/ClassObject.h"

namespace Nrbf {

// A null pointer leaves the variant in its first state, so the result has kind Null rather than
// being an Object with nothing behind it.
Value::Value(std::shared_ptr<ClassObject> o) {
  if (o) v_ = std::move(o);
}

Value::Value(std::shared_ptr<Nrbf::Array> a) {
  if (a) v_ = std::move(a);
}

const std::string* Value::AsString() const {
  auto* s = std::get_if<std::shared_ptr<const std::string>>(&v_);
  return s ? s->get() : nullptr;
}

std::shared_ptr<ClassObject> Value::AsObject() const {
  auto* o = std::get_if<std::shared_ptr<ClassObject>>(&v_);
  return o ? *o : nullptr;
}

std::shared_ptr<Nrbf::Array> Value::AsArray() const {
  auto* a = std::get_if<std::shared_ptr<Nrbf::Array>>(&v_);
  return a ? *a : nullptr;
}

const void* Value::Node() const {
  if (auto* o = std::get_if<std::shared_ptr<ClassObject>>(&v_)) return o->get();
  if (auto* a = std::get_if<std::shared_ptr<Nrbf::Array>>(&v_)) return a->get();
  return nullptr;
}

}  // namespace Nrbf
