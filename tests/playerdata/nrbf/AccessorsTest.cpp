// The accessors the save-file mapping uses: typed getters that fail softly, lists and enums,
// and records without member types, whose members come back typed Object.
#include <gtest/gtest.h>

#include "playerdata/nrbf/Array.h"
#include "playerdata/nrbf/Builder.h"
#include "playerdata/nrbf/ClassObject.h"
#include "playerdata/nrbf/Reader.h"
#include "playerdata/nrbf/Writer.h"
#include "tests/playerdata/nrbf/SampleGraphs.h"
#include "tests/playerdata/nrbf/StreamBuilder.h"

using namespace Nrbf;
using NrbfTest::StreamBuilder;

namespace {

TEST(NrbfAccessors, GettersFailSoftly) {
  auto user = NrbfTest::SampleGraphs::SmallUser().AsObject();
  EXPECT_EQ(user->GetBool("FirstTime"), true);
  EXPECT_EQ(user->GetBool("Missing"), std::nullopt);
  EXPECT_EQ(user->GetInt32("FirstTime"), std::nullopt);  // a Boolean is no Int32
  EXPECT_EQ(user->GetString("Coins"), std::nullopt);
  EXPECT_EQ(user->GetObject("Coins"), nullptr);
  EXPECT_EQ(user->GetEnum("LastProfile"), 2);
  EXPECT_EQ(user->GetEnum("Profiles"), std::nullopt);  // a list is no enumeration
  EXPECT_EQ(user->GetList("LastProfile"), std::nullopt);
  auto profile = (*user->GetList("Profiles"))[0].AsObject();
  EXPECT_EQ(profile->GetObject("OnScoreChanged"), nullptr);
  EXPECT_EQ(profile->GetString("OnScoreChanged"), std::nullopt);
}

TEST(NrbfAccessors, ListsKeepCountCapacityAndVersion) {
  auto list = Builder::List(MemberType::OfString(), "Lib", {"a", "b", "c", "d", "e"});
  EXPECT_EQ(list->Name(), "System.Collections.Generic.List`1[[System.String]]");
  EXPECT_EQ(list->GetArray("_items")->Size(), 8u);
  EXPECT_EQ(list->GetInt32("_version"), 5);
  EXPECT_EQ(list->Find("_items")->type, MemberType::OfStringArray());
  EXPECT_EQ(Builder::List(MemberType::OfString(), "Lib", {})->GetArray("_items")->Size(), 0u);
  // A _size beyond the items (a damaged but well-formed file) gives no list rather than a crash.
  ASSERT_TRUE(list->Set("_size", Primitive::Int32(9)));
  EXPECT_EQ(list->GetList("_items"), std::nullopt);
  EXPECT_EQ(Builder::ListItems(list), std::nullopt);
  EXPECT_FALSE(list->Set("_size", "nine"));  // the member's type refuses a string
}

TEST(NrbfAccessors, UntypedRecordsReadAsObjectMembers) {
  StreamBuilder b;
  b.Header(1).Library(2, "Lib");
  // ClassWithMembers: no member types, every value is a record.
  b.U8(3).I32(1).Str("Point").I32(3).Str("x").Str("label").Str("version").I32(2);
  b.U8(8).U8(8).I32(-3).String(4, "here").Ref(5);
  // SystemClassWithMembers, then SystemClassWithMembersAndTypes sharing nothing with it.
  b.U8(2).I32(5).Str("System.Version").I32(2).Str("_Major").Str("_Build").U8(8).U8(8).I32(4).Ref(6);
  b.U8(4).I32(6).Str("System.Tag").I32(1).Str("_c").U8(0).U8(3).U8('q');
  auto read = Reader::Read(b.End().Bytes());
  ASSERT_TRUE(read.Ok()) << read.Failure().ToString();
  auto point = read.Get().AsObject();
  EXPECT_EQ(point->Find("x")->type, MemberType::OfObject());
  EXPECT_EQ(point->GetInt32("x"), -3);
  EXPECT_EQ(point->GetString("label"), "here");
  auto version = point->GetObject("version");
  EXPECT_TRUE(version->IsSystemClass());
  EXPECT_EQ(version->GetInt32("_Major"), 4);
  EXPECT_EQ(version->GetObject("_Build")->GetPrimitive("_c")->AsChar(), U'q');
  // The writer gives the untyped members the type Object and boxes their primitives.
  auto again = Reader::Read(Writer::Write(read.Get()).Get());
  ASSERT_TRUE(again.Ok());
  EXPECT_EQ(again.Get().AsObject()->GetObject("version")->GetInt32("_Major"), 4);
}

}  // namespace
