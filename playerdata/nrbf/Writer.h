#pragma once
// Writes a graph the way the runtime lays it out: the header, then records breadth-first from the
// root. A class is described in full (ClassWithMembersAndTypes, or the System variant for the
// runtime's own classes) the first time it appears and by ClassWithId after that; value types
// are written inline, other objects and arrays as a MemberReference followed later by their own
// record; a library record comes just before the first record that names the library.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <unordered_map>
#include <vector>

#include "playerdata/nrbf/ByteWriter.h"
#include "playerdata/nrbf/MemberType.h"
#include "playerdata/nrbf/Result.h"
#include "playerdata/nrbf/Value.h"

namespace Nrbf {

class ClassObject;
class Array;
struct Member;

class Writer {
 public:
  // The root is an object, an array or a string. Fails on graphs the reader would refuse.
  static Result<std::vector<uint8_t>> Write(const Value& root);

 private:
  Writer() = default;

  bool EmitClass(const ClassObject& object, int32_t id, int depth);
  bool EmitArray(const Array& array, int32_t id, int depth);
  // `owner` and `member` name the place in messages (null for array elements).
  bool EmitValue(const MemberType& type, const Value& value, int depth, const ClassObject* owner, const Member* member);
  bool EmitPrimitive(PrimitiveType type, const Value& value, const ClassObject* owner, const Member* member);
  bool EmitString(const std::string& s, const ClassObject* owner, const Member* member);
  // The id of an earlier record that described a class laid out as `object`, or 0.
  int32_t KnownLayout(const ClassObject& object) const;
  // Writes the library record the first time; returns its id.
  bool Library(const std::string& name, int32_t& id);
  bool TypeLibraries(const MemberType& type);
  void TypeExtra(const MemberType& type);
  int32_t IdOf(const Value& node, bool& isNew);
  bool Fail(std::string message);
  bool TooLarge();

  ByteWriter out_;
  int32_t nextId_ = 1;
  std::unordered_map<const void*, int32_t> ids_;
  std::unordered_map<std::string, int32_t> libraries_;
  // Class name -> the objects whose records described a layout of that class, with the record ids.
  std::unordered_map<std::string_view, std::vector<std::pair<const ClassObject*, int32_t>>> metadata_;
  std::deque<Value> pending_;
  std::optional<Error> error_;
};

}  // namespace Nrbf
