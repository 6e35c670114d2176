/*
 * Serialises a graph of values into one byte stream. Write emits the header and then drains a
 * queue of nodes: emitting one node writes its members or elements, and each newly met node is
 * given an id, written as a reference and queued for its own record. Value-type objects are the
 * exception and are written in place. Nodes, strings and libraries draw ids from one counter, so
 * no two clash. Emitters return false after recording an error, and Write then returns that error
 * instead of the bytes.
 */
#include "playerdata/nrbf/Writer.h"

#include <exception>
#include <new>

#include "playerdata/nrbf/Array.h"
#include "playerdata/nrbf/ClassObject.h"
#include "playerdata/nrbf/GraphCheck.h"
#include "playerdata/nrbf/Limits.h"
#include "playerdata/nrbf/Utf8.h"

namespace Nrbf {

namespace {

// Two objects share metadata when class, library and every member name and type agree.
bool SameLayout(const ClassObject& a, const ClassObject& b) {
  // The size comparison must come first, since the loop indexes both member lists with the same i.
  if (a.Library() != b.Library() || a.Members().size() != b.Members().size()) return false;
  for (size_t i = 0; i < a.Members().size(); ++i)
    if (a.Members()[i].name != b.Members()[i].name || !(a.Members()[i].type == b.Members()[i].type)) return false;
  return true;
}

// EmitArray passes null for both pointers, which selects the array wording.
std::string Place(const ClassObject* owner, const Member* member) {
  return owner && member ? "member " + owner->Name() + "." + member->name : "an array element";
}

void Emit(ByteWriter& out, RecordType t) { out.U8(static_cast<uint8_t>(t)); }

}  // namespace

Result<std::vector<uint8_t>> Writer::Write(const Value& root) {
  const ValueKind k = root.Kind();
  if (k != ValueKind::Object && k != ValueKind::Array && k != ValueKind::String)
    return Error(ErrorCode::InvalidGraph, "the root must be an object, an array or a string");
  // The graph is checked before anything is written, so the recursive emitters run only on a graph
  // that passed.
  if (auto e = GraphCheck::Check({root})) return *e;
  try {
    Writer w;
    Emit(w.out_, RecordType::SerializedStreamHeader);
    w.out_.I32(1);   // the root is always the first id
    w.out_.I32(-1);  // no header object
    w.out_.I32(1);
    w.out_.I32(0);
    if (const std::string* s = root.AsString()) {
      // Id 1 is taken by hand here because strings do not go through IdOf. Nothing is queued
      // either, so the loop below is skipped.
      w.nextId_ = 2;
      Emit(w.out_, RecordType::BinaryObjectString);
      w.out_.I32(1);
      if (!w.EmitString(*s, nullptr, nullptr)) return *w.error_;
    } else {
      bool isNew;
      // This must be the first id drawn, because the header has already named 1 as the root.
      w.IdOf(root, isNew);
      w.pending_.push_back(root);
    }
    // Nodes go out in the order they were first met. A node is queued only when its id is new, so
    // shared nodes and cycles do not make the loop run forever.
    while (!w.pending_.empty()) {
      const Value v = std::move(w.pending_.front());
      w.pending_.pop_front();
      const int32_t id = w.ids_.at(v.Node());
      const bool ok = v.AsObject() ? w.EmitClass(*v.AsObject(), id, 1) : w.EmitArray(*v.AsArray(), id, 1);
      if (!ok) return *w.error_;
      // Leaves the loop only; the size test after the end record reports the error, and also
      // catches a stream that the final byte pushes over the limit.
      if (w.out_.Size() > Limits::kMaxStreamBytes) break;
    }
    Emit(w.out_, RecordType::MessageEnd);
    if (w.out_.Size() > Limits::kMaxStreamBytes) {
      w.TooLarge();
      return *w.error_;
    }
    return w.out_.Take();
  } catch (const std::bad_alloc&) {
    return Error(ErrorCode::Internal, "out of memory");
  } catch (const std::exception& e) {
    return Error(ErrorCode::Internal, e.what());
  }
}

bool Writer::Fail(std::string message) {
  // The first error is kept, so a later failure on the way out cannot replace the more precise
  // message.
  if (!error_) error_.emplace(ErrorCode::InvalidGraph, std::move(message));
  return false;
}

bool Writer::TooLarge() {
  if (!error_)
    error_.emplace(ErrorCode::StreamTooLarge,
                   "the graph needs more than " + std::to_string(Limits::kMaxStreamBytes) + " bytes");
  return false;
}

int32_t Writer::IdOf(const Value& node, bool& isNew) {
  // emplace leaves an existing entry alone, so a node met again gets its old id back and the
  // counter does not move.
  auto [it, inserted] = ids_.emplace(node.Node(), nextId_);
  isNew = inserted;
  if (inserted) ++nextId_;
  return it->second;
}

// Writes a library record on first use and reuses its id afterwards. As it may write a whole
// record, it must be called between records, never after another record has been started.
bool Writer::Library(const std::string& name, int32_t& id) {
  auto it = libraries_.find(name);
  if (it != libraries_.end()) {
    id = it->second;
    return true;
  }
  if (!Utf8::IsValid(name)) return Fail("a library name is not valid UTF-8");
  id = nextId_++;
  libraries_.emplace(name, id);
  Emit(out_, RecordType::BinaryLibrary);
  out_.I32(id);
  out_.String(name);
  return true;
}

bool Writer::TypeLibraries(const MemberType& type) {
  int32_t unused;
  return type.Binary() != BinaryType::Class || Library(type.Library(), unused);
}

void Writer::TypeExtra(const MemberType& type) {
  switch (type.Binary()) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: out_.U8(static_cast<uint8_t>(type.PrimitiveKind())); break;
    case BinaryType::SystemClass: out_.String(type.ClassName()); break;
    case BinaryType::Class:
      out_.String(type.ClassName());
      // TypeLibraries must have run for this type already; otherwise at() throws, which Write
      // turns into an Internal error.
      out_.I32(libraries_.at(type.Library()));
      break;
    default: break;
  }
}

// Returns the id of an object already written with the same layout, or 0 if there is none. Zero is
// free for this because ids count up from 1. Candidates are found by class name, then compared in
// full.
int32_t Writer::KnownLayout(const ClassObject& object) const {
  auto it = metadata_.find(object.Name());
  if (it == metadata_.end()) return 0;
  for (const auto& [described, id] : it->second)
    if (SameLayout(*described, object)) return id;
  return 0;
}

// Writes metadata only for the first object of a layout; later ones name that object's id and go
// straight to their values. Both paths then write the members in declared order, since the values
// carry no names.
bool Writer::EmitClass(const ClassObject& object, int32_t id, int depth) {
  if (const int32_t metadataId = KnownLayout(object)) {
    Emit(out_, RecordType::ClassWithId);
    out_.I32(id);
    out_.I32(metadataId);
  } else {
    if (!Utf8::IsValid(object.Name())) return Fail("a class name is not valid UTF-8");
    int32_t libraryId = 0;
    if (!object.IsSystemClass() && !Library(object.Library(), libraryId)) return false;
    // These checks finish before the class record starts, because TypeLibraries can emit library
    // records of its own.
    for (const Member& m : object.Members()) {
      if (!Utf8::IsValid(m.name)) return Fail("a member name of " + object.Name() + " is not valid UTF-8");
      if (!m.type.IsWellFormed()) return Fail("member " + object.Name() + "." + m.name + " has a malformed type");
      if (!TypeLibraries(m.type)) return false;
    }
    Emit(out_, object.IsSystemClass() ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    out_.I32(id);
    out_.String(object.Name());
    out_.I32(static_cast<int32_t>(object.Members().size()));
    // Three passes are needed: the record holds all names, then all type codes, then the extra
    // type details, rather than one member after another.
    for (const Member& m : object.Members()) out_.String(m.name);
    for (const Member& m : object.Members()) out_.U8(static_cast<uint8_t>(m.type.Binary()));
    for (const Member& m : object.Members()) TypeExtra(m.type);
    if (!object.IsSystemClass()) out_.I32(libraryId);
    // Registered before the members are written, so a nested value of the same layout can already
    // refer to it. The stored pointer relies on the graph outliving the writer.
    metadata_[object.Name()].emplace_back(&object, id);
  }
  for (const Member& m : object.Members()) {
    if (!m.type.Accepts(m.value))
      return Fail("member " + object.Name() + "." + m.name + " of type " + m.type.ToString() + " cannot hold a " +
                  Name(m.value.Kind()));
    if (!EmitValue(m.type, m.value, depth, &object, &m)) return false;
  }
  return true;
}

bool Writer::EmitArray(const Array& array, int32_t id, int depth) {
  const MemberType& e = array.ElementType();
  if (!e.IsWellFormed()) return Fail("an array has a malformed element type");
  const auto length = static_cast<int32_t>(array.Size());
  switch (e.Binary()) {
    case BinaryType::Object:
      Emit(out_, RecordType::ArraySingleObject);
      out_.I32(id);
      out_.I32(length);
      break;
    case BinaryType::String:
      Emit(out_, RecordType::ArraySingleString);
      out_.I32(id);
      out_.I32(length);
      break;
    case BinaryType::Primitive:
      Emit(out_, RecordType::ArraySinglePrimitive);
      out_.I32(id);
      out_.I32(length);
      out_.U8(static_cast<uint8_t>(e.PrimitiveKind()));
      break;
    // Element types without a compact array record use the general one, which spells out shape,
    // rank and element type. Elements that are themselves arrays make it Jagged.
    default: {
      if (!TypeLibraries(e)) return false;
      const bool ofArrays = e.Binary() == BinaryType::ObjectArray || e.Binary() == BinaryType::StringArray ||
                            e.Binary() == BinaryType::PrimitiveArray;
      Emit(out_, RecordType::BinaryArray);
      out_.I32(id);
      out_.U8(static_cast<uint8_t>(ofArrays ? BinaryArrayType::Jagged : BinaryArrayType::Single));
      out_.I32(1);  // rank
      out_.I32(length);
      out_.U8(static_cast<uint8_t>(e.Binary()));
      TypeExtra(e);
      break;
    }
  }
  const auto& items = array.Elements();
  for (size_t i = 0; i < items.size();) {
    // Tested per element so that a huge array stops early instead of filling memory first.
    if (out_.Size() > Limits::kMaxStreamBytes) return TooLarge();
    if (!e.Accepts(items[i]))
      return Fail("an array of " + e.ToString() + " cannot hold a " + Name(items[i].Kind()));
    if (e.Binary() == BinaryType::Primitive || !items[i].IsNull()) {
      if (!EmitValue(e, items[i], depth, nullptr, nullptr)) return false;
      ++i;
      continue;
    }
    // Neighbouring nulls collapse into one record. For a, null, null, null, b the run starts at i
    // = 1, reaches 3, and i moves on to 4. A run of 300 does not fit the one-byte count and takes
    // the four-byte form.
    size_t run = 1;
    while (i + run < items.size() && items[i + run].IsNull()) ++run;
    if (run == 1) {
      Emit(out_, RecordType::ObjectNull);
    } else if (run < 256) {
      Emit(out_, RecordType::ObjectNullMultiple256);
      out_.U8(static_cast<uint8_t>(run));
    } else {
      Emit(out_, RecordType::ObjectNullMultiple);
      out_.I32(static_cast<int32_t>(run));
    }
    i += run;
  }
  return true;
}

bool Writer::EmitValue(const MemberType& type, const Value& value, int depth, const ClassObject* owner,
                       const Member* member) {
  // A member declared primitive is written as bare bytes, since the metadata already gives its
  // kind. A primitive in any other slot needs its own record code and kind.
  if (type.Binary() == BinaryType::Primitive) return EmitPrimitive(type.PrimitiveKind(), value, owner, member);
  switch (value.Kind()) {
    case ValueKind::Null: Emit(out_, RecordType::ObjectNull); return true;
    case ValueKind::Primitive:
      Emit(out_, RecordType::MemberPrimitiveTyped);
      out_.U8(static_cast<uint8_t>(value.AsPrimitive()->Type()));
      return EmitPrimitive(value.AsPrimitive()->Type(), value, owner, member);
    case ValueKind::String:
      Emit(out_, RecordType::BinaryObjectString);
      // Each string occurrence takes a fresh id, so text shared by two members is written twice.
      out_.I32(nextId_++);
      return EmitString(*value.AsString(), owner, member);
    default: break;
  }
  bool isNew;
  const int32_t id = IdOf(value, isNew);
  auto object = value.AsObject();
  // The id is assigned before descending, so meeting this object again inside itself yields a
  // reference rather than endless recursion.
  if (isNew && object && object->IsValueType()) return EmitClass(*object, id, depth + 1);
  if (isNew) pending_.push_back(value);
  Emit(out_, RecordType::MemberReference);
  out_.I32(id);
  return true;
}

bool Writer::EmitPrimitive(PrimitiveType type, const Value& value, const ClassObject* owner, const Member* member) {
  const Primitive* p = value.AsPrimitive();
  // AsPrimitive gives null for other kinds of value, so a null in a primitive slot is refused here
  // too.
  if (!p || p->Type() != type) return Fail(Place(owner, member) + " is not a " + Name(type));
  if (!p->IsWellFormed()) return Fail(Place(owner, member) + " holds a malformed " + Name(type));
  if (type == PrimitiveType::Char) {
    std::string s;
    // A Char has no length prefix; its first byte tells how long it is. U+00E9 becomes C3 A9.
    Utf8::Append(s, static_cast<char32_t>(p->Bits()));
    for (char c : s) out_.U8(static_cast<uint8_t>(c));
  } else if (type == PrimitiveType::Decimal) {
    out_.String(p->DecimalText());
  } else {
    // Only Char and Decimal vary in size, so for the remaining kinds the minimum size is the exact
    // width.
    out_.Bits(MinPrimitiveSize(type), p->Bits());
  }
  return true;
}

bool Writer::EmitString(const std::string& s, const ClassObject* owner, const Member* member) {
  // The caller has already written the record code and id, so a failure leaves a partial record;
  // Write discards the buffer in that case.
  if (!Utf8::IsValid(s)) return Fail("the string of " + (owner ? Place(owner, member) : "the root") + " is not valid UTF-8");
  out_.String(s);
  return true;
}

}  // namespace Nrbf
