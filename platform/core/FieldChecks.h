#pragma once
// Field checks made while a file is read. AddAtLeast registers a list field
// that a file must fill with at least `least` entries when it sets it (a
// list the game draws from or walks through); fewer is a load error naming
// the file, the object, the component and the field.
#include <string>

#include "platform/core/Field.h"

namespace engine {

template <class C, class M>
FieldList& AddAtLeast(FieldList& f, const std::string& name, M C::*member, size_t least) {
  f.Add(name, member);
  FieldInfo& field = *const_cast<FieldInfo*>(f.Find(name));
  auto read = std::move(field.read);
  field.read = [read = std::move(read), member, least, name](void* o, const Json& j, ReadContext& ctx) {
    read(o, j, ctx);
    if ((FieldOwnerCast<C>(o)->*member).size() < least)
      ctx.Fail(name + " needs at least " + std::to_string(least) + " entries");
  };
  return f;
}

}  // namespace engine
