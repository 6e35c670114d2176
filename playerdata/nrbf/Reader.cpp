/*
 * Turns a byte stream of records into a graph of shared nodes in one forward pass and then patches
 * the references. Parse walks the top-level records, and ReadObjectRecord, ReadClass, ReadArray
 * and ReadValue recurse into the nested ones, all drawing bytes from the one ByteReader, which
 * also holds the error. Objects, class layouts and libraries are kept in maps by id while
 * references are queued as fixups. Once the end record is seen, ApplyFixups fills the queued
 * places and GraphCheck judges the whole graph, so no caller sees a half-linked root.
 */
#include "playerdata/nrbf/Reader.h"

#include <exception>
#include <new>

#include "playerdata/nrbf/Array.h"
#include "playerdata/nrbf/ClassObject.h"
#include "playerdata/nrbf/GraphCheck.h"
#include "playerdata/nrbf/Limits.h"
#include "playerdata/nrbf/Types.h"

namespace Nrbf {

namespace {

// Rough heap cost of a node or a member, with the string payloads charged separately.
constexpr size_t kNodeCost = 64;

// Codes 1 to 7 and 15 to 17, the records that define something with an object id. Both callers of
// ReadObjectRecord test this first, because its default branch treats whatever is left as a class
// record.
bool IsObjectRecord(uint8_t code) {
  switch (static_cast<RecordType>(code)) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: return true;
    default: return false;
  }
}

// Codes 18 to 20 and those above 22 belong to no record type. 21 and 22 are known but refused,
// with a different error.
bool IsKnownRecord(uint8_t code) { return code <= 17 || code == 21 || code == 22; }

// Words a value for type mismatch messages: an object by its class name, anything else by its
// kind.
std::string Describe(const Value& v) {
  if (auto o = v.AsObject()) return "object of class " + o->Name();
  return std::string("a ") + Name(v.Kind());
}

}  // namespace

// Failures leave trailing at 0, since it is set only after Parse succeeds. Exceptions from
// allocation or the library become Internal errors here, which keeps the promise in Result.h that
// nothing throws.
Result<Value> Reader::Read(std::span<const uint8_t> bytes, size_t* trailing) {
  if (trailing) *trailing = 0;
  if (bytes.size() > Limits::kMaxStreamBytes)
    return Error(ErrorCode::StreamTooLarge, "the stream has " + std::to_string(bytes.size()) + " bytes, more than " +
                                                std::to_string(Limits::kMaxStreamBytes),
                 0);
  try {
    Reader r(bytes);
    Value root;
    if (r.Parse(root)) {
      if (trailing) *trailing = r.trailing_;
      return root;
    }
    // Parse returned false, so the error to hand back is the one stored in the ByteReader. Each
    // failing path below must therefore record one through Fail or FailAt before it returns false.
    r.BreakLinks();
    return *r.in_.GetError();
  } catch (const std::bad_alloc&) {
    return Error(ErrorCode::Internal, "out of memory");
  } catch (const std::exception& e) {
    return Error(ErrorCode::Internal, e.what());
  }
}

// Empties the nodes without destroying them: nodes_ itself still holds a reference to each one, so
// clearing one node's contents cannot free another that the loop has yet to visit.
void Reader::BreakLinks() {
  // A refused graph may hold cycles or long chains; emptying every node first lets them go
  // one by one instead of leaking or recursing.
  for (Value& n : nodes_) {
    if (auto o = n.AsObject()) o->Members().clear();
    if (auto a = n.AsArray()) a->Elements().clear();
  }
}

// Adds to a running total that is never reduced, so the limit covers the whole graph and not one
// record. Call it before a resize or reserve whose size comes from the stream, as the callers do,
// or a few bytes could demand a huge allocation.
bool Reader::Charge(size_t bytes) {
  charged_ += bytes;
  if (charged_ <= Limits::kMaxGraphBytes) return true;
  return in_.Fail(ErrorCode::LimitExceeded, "the graph would take more than " +
                                                std::to_string(Limits::kMaxGraphBytes >> 20) + " MiB of memory");
}

// Picks the error for a record code that has no place here. It takes the code byte to be the last
// one read, hence the offset minus one, so call it before reading any of the record's body.
bool Reader::UnexpectedOrUnknown(uint8_t code, const char* where) {
  const size_t at = in_.Offset() - 1;
  if (!IsKnownRecord(code))
    return in_.FailAt(at, ErrorCode::UnknownRecord, "unknown record type " + std::to_string(code));
  if (code == 21 || code == 22)
    return in_.FailAt(at, ErrorCode::Unsupported, "method call records are not object graphs");
  return in_.FailAt(at, ErrorCode::UnexpectedRecord, "record type " + std::to_string(code) + " cannot stand " + where);
}

// Reads the header, then records until MessageEnd. The root is looked up only after that, because
// the header gives its id before any object has been defined.
bool Reader::Parse(Value& root) {
  uint8_t code;
  if (!in_.U8(code)) return false;
  if (code != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
    return in_.FailAt(0, ErrorCode::BadHeader, "the stream does not start with a serialization header");
  int32_t rootId, headerId, major, minor;
  if (!in_.I32(rootId) || !in_.I32(headerId) || !in_.I32(major) || !in_.I32(minor)) return false;
  if (major != 1 || minor != 0)
    return in_.Fail(ErrorCode::BadHeader, "format version " + std::to_string(major) + "." + std::to_string(minor) +
                                              " is not 1.0");
  for (;;) {
    if (!in_.U8(code)) return false;
    if (code == static_cast<uint8_t>(RecordType::MessageEnd)) break;
    // Only libraries and object definitions may stand at the top level. A null or a reference
    // there has no member or element to go into and is refused.
    if (code == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
      if (!ReadLibrary()) return false;
    } else if (IsObjectRecord(code)) {
      Value v;
      if (!ReadObjectRecord(code, 1, false, v)) return false;
    } else {
      return UnexpectedOrUnknown(code, "at the top level");
    }
  }
  // The stream ends at its end record, as other readers of the format see it:
  // bytes after it (padding some writers leave) are not part of the graph.
  trailing_ = in_.Remaining();
  // References must be filled in before GraphCheck runs, since until then the places they belong
  // to still hold null.
  if (!ApplyFixups()) return false;
  auto it = objects_.find(rootId);
  if (it == objects_.end())
    return in_.FailAt(1, ErrorCode::DanglingId, "the root id " + std::to_string(rootId) + " names no object");
  // The check looks at finished nodes, which have no single position in the stream, so its error
  // is stored again without an offset for Read to pick up.
  if (auto e = GraphCheck::Check(nodes_)) return in_.FailAt(Error::kNoOffset, e->Code(), e->Message());
  root = it->second;
  return true;
}

// Library ids have a map of their own, so a library and an object may carry the same number.
// Defining a library id twice is an error even when the names agree.
bool Reader::ReadLibrary() {
  const size_t at = in_.Offset();
  int32_t id;
  std::string name;
  if (!in_.I32(id) || !in_.String(name, "a library name")) return false;
  if (!libraries_.emplace(id, std::move(name)).second)
    return in_.FailAt(at, ErrorCode::DuplicateId, "library id " + std::to_string(id) + " is defined twice");
  return true;
}

// Unlike object references, a library id is resolved at once, so its library record has to come
// earlier in the stream.
bool Reader::ReadLibraryId(std::string& name) {
  const size_t at = in_.Offset();
  int32_t id;
  if (!in_.I32(id)) return false;
  auto it = libraries_.find(id);
  if (it == libraries_.end())
    return in_.FailAt(at, ErrorCode::DanglingId, "library id " + std::to_string(id) + " is not defined before its use");
  name = it->second;
  return true;
}

// Enters a value under its id and refuses a second use of that id. Strings can be referenced too
// and go into objects_, but they have no node and so stay out of nodes_.
bool Reader::Register(int32_t id, const Value& v, size_t offset) {
  if (!objects_.emplace(id, v).second)
    return in_.FailAt(offset, ErrorCode::DuplicateId, "object id " + std::to_string(id) + " is defined twice");
  if (v.Node()) nodes_.push_back(v);
  return true;
}

// Top-level records come in at depth 1 and ReadValue passes one more for each nested record, so
// the limit also bounds the recursion of this parser on the call stack.
bool Reader::ReadObjectRecord(uint8_t code, int depth, bool nested, Value& out) {
  // Strings hold nothing, so only objects and arrays count towards the depth.
  if (depth > Limits::kMaxDepth && code != static_cast<uint8_t>(RecordType::BinaryObjectString))
    return in_.Fail(ErrorCode::TooDeep, "records nest deeper than " + std::to_string(Limits::kMaxDepth));
  switch (static_cast<RecordType>(code)) {
    case RecordType::BinaryObjectString: {
      const size_t at = in_.Offset();
      int32_t id;
      std::string s;
      if (!in_.I32(id) || !in_.String(s, "a string") || !Charge(kNodeCost + s.size())) return false;
      out = Value(std::move(s));
      return Register(id, out, at);
    }
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: return ReadArray(code, depth, out);
    default: return ReadClass(code, depth, nested, out);
  }
}

// Reads the part shared by the four full class records: id, class name, member count and member
// names. The types and the library are left for ReadClass to fill in.
bool Reader::ReadClassInfo(int32_t& id, Layout& layout) {
  int32_t count;
  if (!in_.I32(id) || !in_.String(layout.name, "a class name") || !in_.I32(count)) return false;
  if (count < 0) return in_.Fail(ErrorCode::NegativeCount, "class " + layout.name + " has a negative member count");
  // Every member name takes at least one byte.
  if (static_cast<size_t>(count) > in_.Remaining())
    return in_.Fail(ErrorCode::LengthBeyondEnd, "class " + layout.name + " claims " + std::to_string(count) +
                                                    " members, more than the bytes left");
  // Covers the names and also the types, which ReadTypeInfo or ReadClass sizes later without a
  // further charge.
  if (!Charge(static_cast<size_t>(count) * (sizeof(std::string) + sizeof(MemberType)))) return false;
  layout.names.resize(static_cast<size_t>(count));
  for (std::string& n : layout.names)
    if (!in_.String(n, "a member name")) return false;
  return true;
}

// Reads what follows a type code: a primitive code, a class name, a class name with a library id,
// or nothing for the last four kinds.
bool Reader::ReadTypeExtra(BinaryType binary, MemberType& out) {
  uint8_t p;
  std::string name, library;
  switch (binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      if (!in_.U8(p)) return false;
      if (!IsValuePrimitive(p))
        return in_.FailAt(in_.Offset() - 1, ErrorCode::UnknownType, "primitive type " + std::to_string(p) + " holds no value");
      out = binary == BinaryType::Primitive ? MemberType::OfPrimitive(PrimitiveType(p))
                                            : MemberType::OfPrimitiveArray(PrimitiveType(p));
      return true;
    case BinaryType::SystemClass:
      if (!in_.String(name, "a class name")) return false;
      out = MemberType::OfSystemClass(std::move(name));
      return true;
    case BinaryType::Class:
      if (!in_.String(name, "a class name") || !ReadLibraryId(library)) return false;
      out = MemberType::OfClass(std::move(name), std::move(library));
      return true;
    case BinaryType::String: out = MemberType::OfString(); return true;
    case BinaryType::Object: out = MemberType::OfObject(); return true;
    case BinaryType::ObjectArray: out = MemberType::OfObjectArray(); return true;
    case BinaryType::StringArray: out = MemberType::OfStringArray(); return true;
  }
  // Callers pass a constant or test the code with IsBinaryType first, so the switch handles each
  // kind that arrives. A new BinaryType needs a case above, because this return records no error.
  return false;
}

// The type codes of all members stand together, followed by the extra data in the same order. For
// an Int32 and a String member that is the bytes 1 and 2... no, the codes 0 and 1, then a single 8
// for the Int32, hence two loops.
bool Reader::ReadTypeInfo(Layout& layout) {
  std::vector<uint8_t> binaries(layout.names.size());
  for (uint8_t& b : binaries) {
    if (!in_.U8(b)) return false;
    if (!IsBinaryType(b))
      return in_.FailAt(in_.Offset() - 1, ErrorCode::UnknownType, "member type " + std::to_string(b) + " is unknown");
  }
  layout.types.resize(binaries.size());
  for (size_t i = 0; i < binaries.size(); ++i)
    if (!ReadTypeExtra(BinaryType(binaries[i]), layout.types[i])) return false;
  return true;
}

// Gets a layout, either from an earlier record or from this one, then builds the object and reads
// one value for each member. Member values carry no names of their own, so the layout's order
// alone decides which member a value belongs to.
bool Reader::ReadClass(uint8_t code, int depth, bool nested, Value& out) {
  const size_t at = in_.Offset() - 1;
  const auto type = static_cast<RecordType>(code);
  int32_t id;
  std::shared_ptr<const Layout> layout;
  // The short form holds only its own id and the id of an earlier class record, and shares that
  // record's layout. As the layout says how to read the bytes that follow, it cannot be a forward
  // reference.
  if (type == RecordType::ClassWithId) {
    int32_t metadataId;
    if (!in_.I32(id) || !in_.I32(metadataId)) return false;
    auto it = layouts_.find(metadataId);
    if (it == layouts_.end())
      return in_.FailAt(at, ErrorCode::DanglingId, "metadata id " + std::to_string(metadataId) +
                                                       " names no earlier class record");
    layout = it->second;
  } else {
    auto l = std::make_shared<Layout>();
    if (!ReadClassInfo(id, *l)) return false;
    const bool typed = type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
    if (typed) {
      if (!ReadTypeInfo(*l)) return false;
    } else {
      l->types.assign(l->names.size(), MemberType::OfObject());  // untyped members are all records
    }
    const bool system = type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
    if (!system && !ReadLibraryId(l->library)) return false;
    layout = std::move(l);
  }
  // Later ClassWithId records may name this one as their metadata.
  layouts_.emplace(id, layout);

  auto object = std::make_shared<ClassObject>(layout->name, layout->library, nested);
  out = Value(object);
  // Every object copies its member names and types, so the full cost is charged again even when
  // the layout is shared. A ClassWithId record of a few bytes can otherwise stand for a large
  // object.
  size_t cost = kNodeCost + layout->name.size() + layout->library.size();
  for (size_t i = 0; i < layout->names.size(); ++i)
    cost += sizeof(Member) + layout->names[i].size() + layout->types[i].ClassName().size() +
            layout->types[i].Library().size();
  // Registered before the members are read, so that a nested record reusing this id is refused and
  // BreakLinks can reach the object if a member fails.
  if (!Charge(cost) || !Register(id, out, at)) return false;

  auto& members = object->Members();
  members.reserve(layout->names.size());
  for (size_t i = 0; i < layout->names.size(); ++i) {
    members.push_back(Member{layout->names[i], layout->types[i], Value()});
    Value v;
    // A null nullRun makes ReadValue refuse runs of nulls, as a member takes exactly one value.
    // For a reference, v comes back null and ApplyFixups later overwrites the member by its index.
    if (!ReadValue(layout->types[i], depth, object.get(), nullptr, i, nullptr, v)) return false;
    members[i].value = std::move(v);
  }
  return true;
}

// Each record form brings its own header, but all of them end up with a length and an element
// type. From there the checks, the charge and the element loop are shared.
bool Reader::ReadArray(uint8_t code, int depth, Value& out) {
  const size_t at = in_.Offset() - 1;
  int32_t id, length;
  MemberType element;
  if (!in_.I32(id)) return false;
  switch (static_cast<RecordType>(code)) {
    case RecordType::ArraySingleObject:
      element = MemberType::OfObject();
      if (!in_.I32(length)) return false;
      break;
    case RecordType::ArraySingleString:
      element = MemberType::OfString();
      if (!in_.I32(length)) return false;
      break;
    case RecordType::ArraySinglePrimitive:
      // Here the length comes before the element's primitive code, and no type code is stored
      // because the record itself implies Primitive.
      if (!in_.I32(length) || !ReadTypeExtra(BinaryType::Primitive, element)) return false;
      break;
    default: {  // BinaryArray
      uint8_t shape, binary;
      int32_t rank;
      if (!in_.U8(shape) || !in_.I32(rank)) return false;
      if (shape > 5) return in_.Fail(ErrorCode::UnknownType, "array shape " + std::to_string(shape) + " is unknown");
      const auto arrayType = static_cast<BinaryArrayType>(shape);
      if (arrayType == BinaryArrayType::Rectangular || arrayType == BinaryArrayType::RectangularOffset || rank > 1)
        return in_.Fail(ErrorCode::Unsupported, "multi-dimensional arrays are not supported");
      if (rank < 0) return in_.Fail(ErrorCode::NegativeCount, "an array has a negative rank");
      if (rank == 0) return in_.Fail(ErrorCode::BadValue, "an array has rank 0");
      if (!in_.I32(length)) return false;
      // The offset shapes store a lower bound right after the length. It has to be read even
      // though only 0 is accepted, or the element type would be taken from the wrong byte.
      if (arrayType == BinaryArrayType::SingleOffset || arrayType == BinaryArrayType::JaggedOffset) {
        int32_t lowerBound;
        if (!in_.I32(lowerBound)) return false;
        if (lowerBound != 0) return in_.Fail(ErrorCode::Unsupported, "arrays must start at index 0");
      }
      if (!in_.U8(binary)) return false;
      if (!IsBinaryType(binary))
        return in_.FailAt(in_.Offset() - 1, ErrorCode::UnknownType, "element type " + std::to_string(binary) + " is unknown");
      if (!ReadTypeExtra(BinaryType(binary), element)) return false;
      break;
    }
  }
  if (length < 0) return in_.Fail(ErrorCode::NegativeCount, "an array has a negative length");
  const bool primitive = element.Binary() == BinaryType::Primitive;
  // Primitive elements stand in the stream one by one, so the length can be tested against the
  // bytes left: 1000 Int32 need 4000. The product is taken in 64 bits so it cannot overflow. Other
  // arrays skip this test, because one short null run may cover many elements, and rely on Charge
  // alone.
  if (primitive && static_cast<uint64_t>(length) * MinPrimitiveSize(element.PrimitiveKind()) > in_.Remaining())
    return in_.Fail(ErrorCode::LengthBeyondEnd, "an array of " + std::to_string(length) + " " +
                                                    Name(element.PrimitiveKind()) + " needs more than the bytes left");
  if (!Charge(kNodeCost + element.ClassName().size() + element.Library().size() +
              static_cast<size_t>(length) * sizeof(Value)))
    return false;

  auto array = std::make_shared<Array>(element);
  out = Value(array);
  if (!Register(id, out, at)) return false;
  auto& elements = array->Elements();
  // All slots start as null, so a run of nulls only has to move the index on.
  elements.resize(static_cast<size_t>(length));
  for (size_t i = 0; i < elements.size();) {
    int32_t nullRun = -1;
    Value v;
    if (!ReadValue(array->ElementType(), depth, nullptr, array.get(), i, primitive ? nullptr : &nullRun, v))
      return false;
    if (nullRun >= 0) {
      // The index is below the size here, so the subtraction cannot wrap. With 5 elements and i at
      // 2, a run of 3 ends the array exactly and a run of 4 is refused.
      if (static_cast<size_t>(nullRun) > elements.size() - i)
        return in_.Fail(ErrorCode::BadValue, "a run of " + std::to_string(nullRun) + " nulls overflows an array of " +
                                                 std::to_string(length));
      i += static_cast<size_t>(nullRun);
      continue;
    }
    elements[i++] = std::move(v);
  }
  return true;
}

// Reads one value for the slot given by object or array and index. The slot is not written here;
// the caller stores the result, and only a reference remembers the slot for later.
bool Reader::ReadValue(const MemberType& expected, int depth, ClassObject* object, Array* array, size_t index,
                       int32_t* nullRun, Value& out) {
  // Values declared as primitives have no record code in front of them, so this must come before
  // the code byte is read.
  if (expected.Binary() == BinaryType::Primitive) return ReadPrimitive(expected.PrimitiveKind(), out);
  uint8_t code;
  for (;;) {  // library records may stand before any value
    if (!in_.U8(code)) return false;
    if (code != static_cast<uint8_t>(RecordType::BinaryLibrary)) break;
    if (!ReadLibrary()) return false;
  }
  const size_t at = in_.Offset() - 1;
  switch (static_cast<RecordType>(code)) {
    case RecordType::ObjectNull: out = Value(); return true;
    case RecordType::ObjectNullMultiple256:
    case RecordType::ObjectNullMultiple: {
      if (!nullRun) return UnexpectedOrUnknown(code, "outside an array");
      int32_t n;
      // The two run records differ only in the width of their count, one byte or four.
      if (code == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)) {
        uint8_t b;
        if (!in_.U8(b)) return false;
        n = b;
      } else if (!in_.I32(n)) {
        return false;
      }
      if (n < 0) return in_.FailAt(at, ErrorCode::NegativeCount, "a run of nulls has a negative count");
      *nullRun = n;
      out = Value();
      return true;
    }
    // Even references to objects already read are deferred, so forward and backward ones take the
    // same path. The type check waits as well, since the target may not be known yet, and the
    // offset is kept for its error.
    case RecordType::MemberReference: {
      int32_t id;
      if (!in_.I32(id)) return false;
      if (!Charge(sizeof(Fixup))) return false;
      fixups_.push_back(Fixup{object, array, index, id, &expected, at});
      out = Value();
      return true;
    }
    // A primitive that names its own kind, standing where the declared type is not a primitive.
    // The check after the switch decides whether that place takes it.
    case RecordType::MemberPrimitiveTyped: {
      uint8_t p;
      if (!in_.U8(p)) return false;
      if (!IsValuePrimitive(p))
        return in_.FailAt(in_.Offset() - 1, ErrorCode::UnknownType, "primitive type " + std::to_string(p) + " holds no value");
      if (!ReadPrimitive(PrimitiveType(p), out)) return false;
      break;
    }
    default:
      if (!IsObjectRecord(code)) return UnexpectedOrUnknown(code, "as a value");
      if (!ReadObjectRecord(code, depth + 1, true, out)) return false;
      break;
  }
  // Reached only by typed primitives and nested records. Nulls have returned already and fit any
  // non-primitive place, and references are checked in ApplyFixups.
  if (!expected.Accepts(out))
    return in_.FailAt(at, ErrorCode::TypeMismatch, Describe(out) + " cannot stand where " + expected.ToString() + " is declared");
  return true;
}

// Char and Decimal vary in length and are handled first. For the kinds that remain,
// MinPrimitiveSize is the exact width, so it can serve as the number of bytes to read.
bool Reader::ReadPrimitive(PrimitiveType t, Value& out) {
  const size_t at = in_.Offset();
  if (t == PrimitiveType::Char) {
    char32_t c;
    if (!in_.Char(c)) return false;
    out = Primitive::Char(c);
    return true;
  }
  if (t == PrimitiveType::Decimal) {
    std::string text;
    // Only a Decimal is charged here, for its text. The slot that holds the value was already
    // charged with its object or array.
    if (!in_.String(text, "a Decimal") || !Charge(text.size())) return false;
    if (!Primitive::IsDecimalText(text))
      return in_.FailAt(at, ErrorCode::BadValue, "\"" + text + "\" is not a Decimal");
    out = Primitive::Decimal(std::move(text));
    return true;
  }
  uint64_t bits;
  if (!in_.Bits(MinPrimitiveSize(t), bits)) return false;
  if (t == PrimitiveType::Boolean && bits > 1)
    return in_.FailAt(at, ErrorCode::BadValue, "a Boolean holds " + std::to_string(bits));
  out = Primitive::FromBits(t, bits);
  return true;
}

// Runs once all ids are known. Storing the mapped Value shares its node, so two references to one
// id end up at the same object.
bool Reader::ApplyFixups() {
  for (const Fixup& f : fixups_) {
    auto it = objects_.find(f.id);
    if (it == objects_.end())
      return in_.FailAt(f.offset, ErrorCode::DanglingId, "reference to object id " + std::to_string(f.id) +
                                                             ", which the stream does not define");
    if (!f.expected->Accepts(it->second))
      return in_.FailAt(f.offset, ErrorCode::TypeMismatch, "a reference to " + Describe(it->second) +
                                                               " stands where " + f.expected->ToString() + " is declared");
    // Just one of the two pointers is set: ReadClass passes the object and ReadArray the array.
    // Both stay valid because nodes_ holds their owners.
    if (f.object)
      f.object->Members()[f.index].value = it->second;
    else
      f.array->Elements()[f.index] = it->second;
  }
  return true;
}

}  // namespace Nrbf
