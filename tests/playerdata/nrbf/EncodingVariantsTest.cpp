// Other valid encodings of the same small User-like graph must read to the same graph, and the
// writer must produce the runtime's layout byte for byte.
#include <gtest/gtest.h>

#include <functional>

#include "playerdata/nrbf/Printer.h"
#include "playerdata/nrbf/Reader.h"
#include "playerdata/nrbf/Writer.h"
#include "tests/playerdata/nrbf/SampleGraphs.h"
#include "tests/playerdata/nrbf/StreamBuilder.h"

using namespace Nrbf;
using NrbfTest::SampleGraphs;
using NrbfTest::StreamBuilder;

namespace {

const char* const kList = "System.Collections.Generic.List`1[[ProfileSave, Pello]]";

// Member types of the three classes, pointing at library `lib`.
std::vector<uint8_t> UserTypes(int32_t lib) {
  return StreamBuilder().U8(0).U8(4).U8(4).U8(0).U8(1).Str("Profiles.Profile+Character").I32(lib).Str(kList).I32(lib).U8(8).Bytes();
}
std::vector<uint8_t> ListTypes(int32_t lib) {
  return StreamBuilder().U8(4).U8(0).U8(0).Str("ProfileSave[]").I32(lib).U8(8).U8(8).Bytes();
}
std::vector<uint8_t> ProfileTypes(int32_t lib) {
  return StreamBuilder().U8(4).U8(4).U8(0).U8(1).Str("ProfileSave+Character").I32(lib).Str("ProfileSave+ScoreChange").I32(lib).U8(8).Bytes();
}
const std::vector<std::string> kUserMembers = {"FirstTime", "LastProfile", "Profiles", "Coins"};
const std::vector<std::string> kListMembers = {"_items", "_size", "_version"};
const std::vector<std::string> kProfileMembers = {"CharacterProfile", "OnScoreChanged", "_stars", "_language"};

// What the writer emits: breadth-first, enums inline, metadata reused, a null run for the spare slots.
std::vector<uint8_t> WriterLayout() {
  StreamBuilder b;
  b.Header(1).Library(2, "Pello");
  b.Class(1, "User", kUserMembers, UserTypes(2), 2).U8(1).Enum(3, "Profiles.Profile+Character", 2, 2).Ref(4).I32(0);
  b.Class(4, kList, kListMembers, ListTypes(2), 2).Ref(5).I32(2).I32(2);
  b.U8(7).I32(5).U8(0).I32(1).I32(4).U8(4).Str("ProfileSave").I32(2).Ref(6).Ref(7).U8(13).U8(2);
  b.Class(6, "ProfileSave", kProfileMembers, ProfileTypes(2), 2).Enum(8, "ProfileSave+Character", 2, 0).Null().I32(5).String(9, "en");
  b.U8(1).I32(7).I32(6).EnumAgain(10, 8, 0).Null().I32(0).String(11, "fr");
  return b.End().Bytes();
}

// Root last, every reference backwards except the array's, negative and large ids, full metadata
// every time, the spare slots as ObjectNullMultiple.
std::vector<uint8_t> ReorderedFullMetadata() {
  StreamBuilder b;
  b.Header(1000).Library(-7, "Pello");
  b.U8(7).I32(50).U8(0).I32(1).I32(4).U8(4).Str("ProfileSave").I32(-7).Ref(60).Ref(61).U8(14).I32(2);
  b.Class(61, "ProfileSave", kProfileMembers, ProfileTypes(-7), -7).Enum(-2, "ProfileSave+Character", -7, 0).Null().I32(0).String(3, "fr");
  b.Class(60, "ProfileSave", kProfileMembers, ProfileTypes(-7), -7).Enum(-1, "ProfileSave+Character", -7, 0).Null().I32(5).String(4, "en");
  b.Class(40, kList, kListMembers, ListTypes(-7), -7).Ref(50).I32(2).I32(2);
  b.Class(1000, "User", kUserMembers, UserTypes(-7), -7).U8(1).Enum(2147483647, "Profiles.Profile+Character", -7, 2).Ref(40).I32(0);
  return b.End().Bytes();
}

// The profiles inline in a BinaryArray with an explicit zero lower bound, their library declared
// again (same name, another id) between the elements, separate ObjectNull records, the second
// profile reusing the first one's metadata, and a language string defined after its reference.
std::vector<uint8_t> InlineProfilesSecondLibrary() {
  StreamBuilder b;
  b.Header(1).Library(2, "Pello");
  b.Class(1, "User", kUserMembers, UserTypes(2), 2).U8(1).Enum(3, "Profiles.Profile+Character", 2, 2).Ref(4).I32(0);
  b.Class(4, kList, kListMembers, ListTypes(2), 2).Ref(5).I32(2).I32(2);
  b.U8(7).I32(5).U8(3).I32(1).I32(4).I32(0).U8(4).Str("ProfileSave").I32(2);
  b.Library(9, "Pello").Class(6, "ProfileSave", kProfileMembers, ProfileTypes(9), 9).Enum(8, "ProfileSave+Character", 9, 0).Null().I32(5).Ref(20);
  b.U8(1).I32(7).I32(6).U8(1).I32(10).I32(8).I32(0).Null().I32(0).String(11, "fr");
  b.Null().Null();
  b.String(20, "en");
  return b.End().Bytes();
}

struct Variant {
  const char* name;
  std::function<std::vector<uint8_t>()> bytes;
};

class EncodingVariants : public ::testing::TestWithParam<Variant> {};

TEST_P(EncodingVariants, ReadsToTheSameGraph) {
  auto read = Reader::Read(GetParam().bytes());
  ASSERT_TRUE(read.Ok()) << read.Failure().ToString();
  EXPECT_EQ(Printer::ToText(read.Get()), Printer::ToText(SampleGraphs::SmallUser()));
}

INSTANTIATE_TEST_SUITE_P(Nrbf, EncodingVariants,
                         ::testing::Values(Variant{"WriterLayout", WriterLayout},
                                           Variant{"ReorderedFullMetadata", ReorderedFullMetadata},
                                           Variant{"InlineProfilesSecondLibrary", InlineProfilesSecondLibrary}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NrbfWriter, WritesTheRuntimeLayout) {
  auto written = Writer::Write(SampleGraphs::SmallUser());
  ASSERT_TRUE(written.Ok()) << written.Failure().ToString();
  EXPECT_EQ(written.Get(), WriterLayout());
}

TEST(NrbfWriter, NormalisesAnyEncodingToItsLayout) {
  auto read = Reader::Read(ReorderedFullMetadata());
  ASSERT_TRUE(read.Ok());
  // Inline records come back as value types, so rewriting keeps enums inline but not the profiles.
  auto written = Writer::Write(read.Get());
  ASSERT_TRUE(written.Ok());
  EXPECT_EQ(written.Get(), WriterLayout());
}

}  // namespace
