#pragma once
// Reads any valid stream of the record format into a graph and returns its root. Records may come
// in any order, references may point forwards or backwards, ids are any distinct numbers.
// Anything else is refused with an Error; see docs/save-file-format.md for the limits.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "playerdata/nrbf/ByteReader.h"
#include "playerdata/nrbf/MemberType.h"
#include "playerdata/nrbf/Result.h"
#include "playerdata/nrbf/Value.h"

namespace Nrbf {

class ClassObject;
class Array;

class Reader {
 public:
  // Reads up to the end record; `trailing` (if given) receives how many bytes
  // follow it, which are ignored.
  static Result<Value> Read(std::span<const uint8_t> bytes, size_t* trailing = nullptr);

 private:
  // A class's metadata, shared by every record that reuses it.
  struct Layout {
    std::string name;
    std::string library;
    std::vector<std::string> names;
    std::vector<MemberType> types;
  };
  // A member or element to fill once the referenced object is known.
  struct Fixup {
    ClassObject* object;
    Array* array;
    size_t index;
    int32_t id;
    const MemberType* expected;  // lives in a layout or an array, both kept to the end
    size_t offset;
  };

  explicit Reader(std::span<const uint8_t> bytes) : in_(bytes) {}

  bool Parse(Value& root);
  bool ReadLibrary();
  // A record that defines an object, array or string; `nested` when it stands inside another.
  bool ReadObjectRecord(uint8_t code, int depth, bool nested, Value& out);
  bool ReadClass(uint8_t code, int depth, bool nested, Value& out);
  bool ReadClassInfo(int32_t& id, Layout& layout);
  bool ReadTypeInfo(Layout& layout);
  bool ReadTypeExtra(BinaryType binary, MemberType& out);
  bool ReadArray(uint8_t code, int depth, Value& out);
  // A member or element value typed `expected`; in arrays `nullRun` gets the count of a null run.
  bool ReadValue(const MemberType& expected, int depth, ClassObject* object, Array* array, size_t index,
                 int32_t* nullRun, Value& out);
  bool ReadPrimitive(PrimitiveType t, Value& out);
  bool ReadLibraryId(std::string& name);
  bool Register(int32_t id, const Value& v, size_t offset);
  bool Charge(size_t bytes);
  bool ApplyFixups();
  bool UnexpectedOrUnknown(uint8_t code, const char* where);
  void BreakLinks();

  ByteReader in_;
  size_t trailing_ = 0;
  std::unordered_map<int32_t, Value> objects_;
  std::unordered_map<int32_t, std::shared_ptr<const Layout>> layouts_;
  std::unordered_map<int32_t, std::string> libraries_;
  std::vector<Fixup> fixups_;
  std::vector<Value> nodes_;  // every object and array made, for the graph check and clean-up
  size_t charged_ = 0;
};

}  // namespace Nrbf
