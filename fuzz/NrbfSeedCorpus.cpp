// Writes a few streams of the writer's own making into the folder given as the argument.
#include <cstdio>
#include <fstream>
#include <string>

#include "playerdata/nrbf/Array.h"
#include "playerdata/nrbf/Builder.h"
#include "playerdata/nrbf/ClassObject.h"
#include "playerdata/nrbf/Writer.h"
#include "tests/playerdata/nrbf/SampleGraphs.h"

using namespace Nrbf;

namespace {

// Kinds the save file does not use, so that the fuzzer starts from every record type.
Value Assorted() {
  auto system = ClassObject::Make("System.Version", "");
  // _Tag is declared as an object but holds a decimal, so the member's declaration alone does not
  // tell the value's type.
  system->AddInt32("_Major", 1).Add("_Tag", MemberType::OfObject(), Primitive::Decimal("3.25"));
  std::vector<Value> objects(300);
  // Slots 2 to 4 and 6 to 299 stay null. That makes runs of 3 and of 294, one below and one above
  // the 255 that a single byte can count, and the format has a record for each.
  objects[0] = Primitive::Char(U'\u00F1');
  objects[1] = "s";
  objects[5] = system;
  auto root = ClassObject::Make("Assorted", "Lib");
  // The system object is reachable twice, as "sys" and as slot 5 of "objects", so the graph also
  // holds a shared reference.
  root->AddPrimitive("d", Primitive::Double(0.5))
      .AddPrimitive("i64", Primitive::Int64(-5))
      .AddPrimitive("ts", Primitive::TimeSpan(1))
      .AddPrimitive("dt", Primitive::DateTime(2))
      .AddPrimitive("c", Primitive::Char(U'x'))
      .AddObject("sys", system)
      .AddArray("bytes", std::make_shared<Array>(MemberType::OfPrimitive(PrimitiveType::Byte),
                                                 std::vector<Value>{Primitive::Byte(1), Primitive::Byte(2)}))
      .AddArray("strings", std::make_shared<Array>(MemberType::OfString(), std::vector<Value>{"a", Value(), "b"}))
      .AddArray("objects", std::make_shared<Array>(MemberType::OfObject(), std::move(objects)));
  return root;
}

bool Save(const std::string& dir, const char* name, const Value& graph) {
  auto bytes = Writer::Write(graph);
  // A graph that the writer refuses is reported and leaves no file behind.
  if (!bytes.Ok()) {
    std::fprintf(stderr, "%s: %s\n", name, bytes.Failure().ToString().c_str());
    return false;
  }
  std::ofstream file(dir + "/" + name, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.Get().data()), static_cast<std::streamsize>(bytes.Get().size()));
  // A failed open, for example for a folder that does not exist, also leaves the stream in a bad
  // state, so this test reports it too.
  if (!file) std::fprintf(stderr, "%s: cannot write into %s\n", name, dir.c_str());
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = Save(dir, "small-user.bin", NrbfTest::SampleGraphs::SmallUser());
  // Save stands to the left of && so that it runs even after an earlier failure. If the first file
  // fails, the other three are still tried and the exit code is 1.
  ok = Save(dir, "full-user.bin", NrbfTest::SampleGraphs::FullUser()) && ok;
  ok = Save(dir, "assorted.bin", Assorted()) && ok;
  ok = Save(dir, "string-root.bin", Value("root")) && ok;
  return ok ? 0 : 1;
}
