/*
 * Moves named fields between JSON and memory, and from an original to its clone. Reading is driven
 * by the keys in the JSON, while writing and copying are driven by the field list. Each step calls
 * the function stored in the FieldInfo, which knows the member's type. Failed checks go through
 * ReadContext::Fail, which throws, so the code after a check can rely on it.
 */
#include "platform/core/Field.h"

#include <cstdio>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

namespace engine {

// Gives "file: where: message", leaving out a part that is empty.
void ReadContext::Fail(const std::string& message) const {
  std::string at = file.empty() ? std::string() : file + ": ";
  if (!where.empty()) at += where + ": ";
  throw LoadError(at + message);
}

std::string WriteContext::PathOf(const Object* o) { return o ? o->Path() : std::string(); }

// An object outside the cloned tree maps to itself, so the clone goes on pointing at the shared
// original.
Object* CloneMap::Map(Object* o) const {
  if (!o) return nullptr;
  auto it = objects.find(o);
  return it == objects.end() ? o : it->second;
}

Component* CloneMap::Map(Component* c) const {
  if (!c) return nullptr;
  auto it = objects.find(c->object());
  if (it == objects.end()) return c;
  // Same position in the copy's component list.
  const auto& src = c->object()->Components();
  const auto& dst = it->second->Components();
  // Relies on the copy's components being added in the original's order. A component with no
  // counterpart yet gives null.
  for (size_t i = 0; i < src.size() && i < dst.size(); ++i)
    if (src[i].get() == c) return dst[i].get();
  return nullptr;
}

void ReadFields(const FieldList& fields, void* owner, const Json& j, ReadContext& ctx,
                const std::vector<std::string>& ignoredKeys) {
  // Each key extends this base path, and nested structs extend it again. Fields whose keys are
  // absent keep their current values.
  std::string base = ctx.where;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::find(ignoredKeys.begin(), ignoredKeys.end(), it.key()) != ignoredKeys.end()) continue;
    const FieldInfo* f = fields.Find(it.key());
    ctx.where = base.empty() ? it.key() : base + "." + it.key();
    if (!f) ctx.Fail("unknown field");
    f->read(owner, it.value(), ctx);
  }
  ctx.where = base;
}

Json WriteFields(const FieldList& fields, const void* owner, WriteContext& ctx) {
  Json out = Json::object();
  for (auto& f : fields.All()) out[f.name] = f.write(owner, ctx);
  return out;
}

void CopyFields(const FieldList& fields, void* dst, const void* src, const CloneMap& map) {
  for (auto& f : fields.All()) f.copy(dst, src, map);
}

float ReadFloatAt(const Json& j, size_t i, ReadContext& ctx) {
  if (!j[i].is_number()) ctx.Fail("expected numbers");
  return j[i].get<float>();
}

void FieldTraits<Color>::Read(const Json& j, Color& v, ReadContext& ctx) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    unsigned value = 0;
    bool ok = s.size() == 7 || s.size() == 9;
    ok = ok && s[0] == '#';
    for (size_t i = 1; ok && i < s.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(s[i]));
    if (!ok) ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    value = static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16));
    // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff.
    if (s.size() == 7) value = (value << 8) | 0xff;
    v = Color::FromHex(value);
    return;
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) ctx.Fail("expected a colour");
  v = {ReadFloatAt(j, 0, ctx), ReadFloatAt(j, 1, ctx), ReadFloatAt(j, 2, ctx), j.size() == 4 ? ReadFloatAt(j, 3, ctx) : 1.f};
}

Json FieldTraits<Color>::Write(const Color& v, WriteContext&) {
  // Clamps, then rounds to nearest: 0.5 gives 128, written as 80.
  auto b = [](float f) { return static_cast<unsigned>(std::lround(Clamp01(f) * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", b(v.r), b(v.g), b(v.b), b(v.a));
  return std::string(buf);
}

Object* ResolveRefObject(const std::string& text, std::string& typeName, ReadContext& ctx) {
  std::string path = text;
  typeName.clear();
  // "Path/To/Object:Namespace::Type": the first ':' that is not part of "::" starts the type.
  if (auto pos = text.find(':'); pos != std::string::npos && (pos + 1 >= text.size() || text[pos + 1] != ':')) {
    // "Canvas/Back:Marbles::Controller" gives the path "Canvas/Back" and the type
    // "Marbles::Controller". Without a type, typeName stays empty.
    path = text.substr(0, pos);
    typeName = text.substr(pos + 1);
  }
  Object* o = ctx.FindObject(path);
  if (!o) ctx.Fail("broken reference '" + text + "'");
  return o;
}

// isT tests for the C++ type wanted and the name narrows it further. With no name, the first match
// in component order wins.
Component* FindComponentForRef(Object* o, const std::string& typeName, const std::function<bool(Component*)>& isT) {
  for (auto& c : o->Components()) {
    if (!isT(c.get())) continue;
    if (typeName.empty() || c->TypeName() == typeName) return c.get();
  }
  return nullptr;
}

}  // namespace engine
