// Write-then-read keeps every value, type and shared node; writing what was read gives the same bytes.
#include <gtest/gtest.h>

#include <cmath>

#include "playerdata/nrbf/Array.h"
#include "playerdata/nrbf/Builder.h"
#include "playerdata/nrbf/ClassObject.h"
#include "playerdata/nrbf/Printer.h"
#include "playerdata/nrbf/Reader.h"
#include "playerdata/nrbf/Writer.h"
#include "tests/playerdata/nrbf/SampleGraphs.h"

using namespace Nrbf;

namespace {

// Writes the graph, reads it back and writes the result again, so the second pass can catch a
// difference in bytes that a comparison of printed text would miss. Failures are recorded with
// EXPECT and end in a null Value, because ASSERT macros return nothing and can't be used in a
// function with a result. FullUserRecord and EveryKindOfValue therefore check for null before they
// look inside.
Value ReadBack(const Value& graph, std::vector<uint8_t>* bytes = nullptr) {
  auto written = Writer::Write(graph);
  EXPECT_TRUE(written.Ok()) << written.Failure().ToString();
  if (!written.Ok()) return {};
  auto read = Reader::Read(written.Get());
  EXPECT_TRUE(read.Ok()) << read.Failure().ToString();
  if (!read.Ok()) return {};
  auto again = Writer::Write(read.Get());
  EXPECT_TRUE(again.Ok() && again.Get() == written.Get()) << "rewriting what was read changed the bytes";
  if (bytes) *bytes = written.Get();
  return read.Get();
}

TEST(NrbfRoundTrip, FullUserRecord) {
  const Value user = NrbfTest::SampleGraphs::FullUser();
  const Value back = ReadBack(user);
  ASSERT_FALSE(back.IsNull());
  EXPECT_EQ(Printer::ToText(back), Printer::ToText(user));

  auto root = back.AsObject();
  EXPECT_EQ(root->GetEnum("LastProfile"), 1);
  auto profiles = root->GetList("Profiles");
  ASSERT_TRUE(profiles);
  ASSERT_EQ(profiles->size(), 4u);
  // Index 1 comes from FullProfile(1), which gives 10 * 1 stars and is the only profile with "fr".
  auto second = (*profiles)[1].AsObject();
  EXPECT_EQ(second->GetString("_language"), "fr");
  EXPECT_EQ(second->GetInt32("_stars"), 10);
  auto games = second->GetList("Games");
  ASSERT_TRUE(games && games->size() == 12u);
  // Game 6 is the one with a level set, and its state is (6 + 1) % 3 = 1.
  EXPECT_EQ((*games)[6].AsObject()->GetInt32("_lastLevelPlayed"), 19);
  EXPECT_EQ((*games)[6].AsObject()->GetEnum("State"), 1);
  EXPECT_EQ(second->GetArray("Games") , nullptr);  // a list is an object, not an array
  // Twelve items don't fit a capacity of 8, so doubling from 4 ends at 16: the backing array is
  // longer than the list.
  EXPECT_EQ(second->GetObject("Games")->GetArray("_items")->Size(), 16u);  // capacity, as the runtime grows it
}

// Every primitive kind, boxed primitives, every array kind with null runs of all three lengths,
// a system class, and nodes (an object, an enum, an array) that two places share.
Value KitchenSink() {
  auto shared = ClassObject::Make("Shared", "Lib.A");
  shared->AddInt32("n", 7);
  auto sharedEnum = Builder::Enum("Kind", "Lib.B", 3);
  auto ints = std::make_shared<Array>(MemberType::OfPrimitive(PrimitiveType::Int32),
                                      std::vector<Value>{Primitive::Int32(-1), Primitive::Int32(INT32_MAX)});
  // All 310 slots start null. Filling 0, 2, 6 and 309 leaves runs of 1 (slot 1), 3 (slots 3 to 5)
  // and 302 nulls (slots 7 to 308), the last too long for a one-byte count. Moving an index
  // changes the byte patterns that EveryKindOfValue searches for.
  std::vector<Value> objects(310);
  objects[0] = Primitive::Double(2.5);
  objects[2] = "boxed string";
  objects[6] = shared;
  objects[309] = ints;
  auto system = ClassObject::Make("System.Version", "");
  system->AddInt32("_Major", 1).AddString("_Note", "");

  auto root = ClassObject::Make("Sink", "Lib.A");
  // Many numbers sit at an end of their type's range, where a wrong width or sign would show. The
  // two characters take two and three bytes in UTF-8, and the text mixes sequences of two, three
  // and four bytes, so its byte length differs from its character count.
  root->AddPrimitive("b", Primitive::Boolean(false))
      .AddPrimitive("u8", Primitive::Byte(255))
      .AddPrimitive("c", Primitive::Char(U'\u00E9'))
      .AddPrimitive("c3", Primitive::Char(U'\u20AC'))
      .AddPrimitive("dec", Primitive::Decimal("-12.50"))
      .AddPrimitive("d", Primitive::Double(std::nan("")))
      .AddPrimitive("i16", Primitive::Int16(-2))
      .AddPrimitive("i64", Primitive::Int64(INT64_MIN))
      .AddPrimitive("s8", Primitive::SByte(-128))
      .AddPrimitive("f", Primitive::Single(-0.0f))
      .AddPrimitive("ts", Primitive::TimeSpan(-10000000))
      .AddPrimitive("dt", Primitive::DateTime(0x48D6C0F5C1A3E000ull))
      .AddPrimitive("u16", Primitive::UInt16(65535))
      .AddPrimitive("u32", Primitive::UInt32(4000000000u))
      .AddPrimitive("u64", Primitive::UInt64(UINT64_MAX))
      .AddString("text", "Pello \xC3\xB1 \xED\x95\x9C \xF0\x9F\x90\xA2")
      .AddNull("none", MemberType::OfString())
      .Add("boxed", MemberType::OfObject(), Primitive::Int32(42))
      .AddObject("shared1", shared)
      .AddObject("shared2", shared)
      .AddObject("kind1", sharedEnum)
      .AddObject("kind2", sharedEnum)
      .AddObject("system", system)
      .AddArray("ints", ints)
      .AddArray("noInts", std::make_shared<Array>(MemberType::OfPrimitive(PrimitiveType::Byte)))
      .AddArray("strings", std::make_shared<Array>(MemberType::OfString(), std::vector<Value>{"a", Value(), Value(), "b"}))
      .AddArray("objects", std::make_shared<Array>(MemberType::OfObject(), std::move(objects)))
      .AddArray("jagged", std::make_shared<Array>(MemberType::OfPrimitiveArray(PrimitiveType::Int32), std::vector<Value>{ints, Value()}));
  return root;
}

TEST(NrbfRoundTrip, EveryKindOfValue) {
  const Value sink = KitchenSink();
  std::vector<uint8_t> bytes;
  const Value back = ReadBack(sink, &bytes);
  ASSERT_FALSE(back.IsNull());
  EXPECT_EQ(Printer::ToText(back), Printer::ToText(sink));

  auto root = back.AsObject();
  // Compares addresses, since equal contents would also hold for two separate copies. The array is
  // reached once through its own member and once through slot 309.
  EXPECT_EQ(root->GetObject("shared1").get(), root->GetObject("shared2").get());
  EXPECT_EQ(root->GetObject("kind1").get(), root->GetObject("kind2").get());
  EXPECT_EQ(root->GetArray("ints").get(), root->GetArray("objects")->At(309).AsArray().get());
  // NaN is unequal even to itself and -0.0 equals 0.0, so a plain comparison can't check these
  // two.
  EXPECT_TRUE(std::isnan(*root->GetPrimitive("d")->AsDouble()));
  EXPECT_TRUE(std::signbit(*root->GetPrimitive("f")->AsSingle()));
  EXPECT_EQ(root->GetPrimitive("c3")->AsChar(), U'\u20AC');
  EXPECT_EQ(root->GetObject("system")->Library(), "");
  // Two libraries, written once each; the three null runs use all three null records.
  const std::string s(bytes.begin(), bytes.end());
  EXPECT_EQ(s.find("Lib.B"), s.rfind("Lib.B"));
  // Record type 13 holds its count in one byte, here the run of three.
  EXPECT_NE(s.find(std::string("\x0D\x03", 2)), std::string::npos);
  // Record type 14 holds a little-endian 32-bit count: 0x2E + 0x01 * 256 = 302. The explicit
  // length 5 keeps the zero bytes, which would otherwise end the string.
  EXPECT_NE(s.find(std::string("\x0E\x2E\x01\x00\x00", 5)), std::string::npos);  // 302 nulls
}

TEST(NrbfRoundTrip, StringAndArrayRoots) {
  EXPECT_EQ(*ReadBack(Value("alone")).AsString(), "alone");
  auto arr = std::make_shared<Array>(MemberType::OfString(), std::vector<Value>{"x"});
  EXPECT_EQ(ReadBack(arr).AsArray()->At(0).AsString()->size(), 1u);
}

// `make` is a function so that the graph is built inside the test that uses it. `name` becomes the
// end of the test's name, so it must be unique and hold only letters, digits or underscores.
struct BadGraph {
  const char* name;
  std::function<Value()> make;
  ErrorCode code;
};

class NrbfWriterRefuses : public ::testing::TestWithParam<BadGraph> {};

TEST_P(NrbfWriterRefuses, WithItsError) {
  const Value graph = GetParam().make();
  auto written = Writer::Write(graph);
  ASSERT_FALSE(written.Ok());
  EXPECT_EQ(written.Failure().Code(), GetParam().code) << written.Failure().ToString();
  // Break the test's own cycles so the case does not leak.
  if (auto o = graph.AsObject()) o->Members().clear();
}

// Takes the declared type and the value separately, so that a case can make them disagree.
std::shared_ptr<ClassObject> Box(MemberType type, Value v) {
  auto o = ClassObject::Make("Box", "Lib");
  o->Add("v", std::move(type), std::move(v));
  return o;
}

// Int16InInt32 holds a number that would fit, 7, but in the wrong kind. 0xD800 is half of a
// surrogate pair, and the byte 0xC0 can't occur in valid UTF-8. The text of OverOneMiB alone is 1
// << 20 = 1048576 bytes, so the records around it push the stream past that size.
INSTANTIATE_TEST_SUITE_P(
    Nrbf, NrbfWriterRefuses,
    ::testing::Values(
        BadGraph{"NullRoot", [] { return Value(); }, ErrorCode::InvalidGraph},
        BadGraph{"Cycle", [] {
                   // The box must exist before it can hold itself, so its member starts as null.
                   auto o = Box(MemberType::OfObject(), Value());
                   o->Members()[0].value = o;
                   return Value(o);
                 }, ErrorCode::Cycle},
        BadGraph{"TooDeep", [] {
                   // One box plus 64 wrappers gives 65 nested objects.
                   Value v = Box(MemberType::OfObject(), Value());
                   for (int i = 0; i < 64; ++i) v = Box(MemberType::OfObject(), v);
                   return v;
                 }, ErrorCode::TooDeep},
        BadGraph{"StringInInt32", [] { return Value(Box(MemberType::OfPrimitive(PrimitiveType::Int32), "7")); }, ErrorCode::InvalidGraph},
        BadGraph{"Int16InInt32", [] { return Value(Box(MemberType::OfPrimitive(PrimitiveType::Int32), Primitive::Int16(7))); }, ErrorCode::InvalidGraph},
        BadGraph{"SurrogateChar", [] { return Value(Box(MemberType::OfObject(), Primitive::Char(0xD800))); }, ErrorCode::InvalidGraph},
        BadGraph{"BadDecimal", [] { return Value(Box(MemberType::OfObject(), Primitive::Decimal("1e5"))); }, ErrorCode::InvalidGraph},
        BadGraph{"BadUtf8", [] { return Value(Box(MemberType::OfString(), "\xC0\xAF")); }, ErrorCode::InvalidGraph},
        BadGraph{"StringPrimitiveType", [] { return Value(Box(MemberType::OfPrimitiveArray(PrimitiveType::String), Value())); }, ErrorCode::InvalidGraph},
        BadGraph{"OverOneMiB", [] { return Value(Box(MemberType::OfString(), std::string(1 << 20, 'x'))); }, ErrorCode::StreamTooLarge}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
