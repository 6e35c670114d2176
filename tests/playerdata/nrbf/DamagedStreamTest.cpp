// Damaged and hostile streams are refused with the error that names what is wrong.
#include <gtest/gtest.h>

#include <functional>

#include "playerdata/nrbf/Reader.h"
#include "playerdata/nrbf/Writer.h"
#include "tests/playerdata/nrbf/SampleGraphs.h"
#include "tests/playerdata/nrbf/StreamBuilder.h"

using namespace Nrbf;
using NrbfTest::StreamBuilder;

namespace {

// Header and library 2; the root is object 1.
StreamBuilder Start() {
  // The builder is returned by value, so a case can chain records straight onto the call, or keep
  // it in a variable when Box needs an lvalue to append to.
  StreamBuilder b;
  b.Header(1).Library(2, "Lib");
  return b;
}

// "Box" with one member "v" of the given type code (+ extra) in library 2; the value follows.
StreamBuilder& Box(StreamBuilder& b, int32_t id, std::vector<uint8_t> type) {
  // Library id 2 must match the one Start declares. The same builder comes back, so the member's
  // value is chained on next; a record written there instead becomes the value inline.
  return b.Class(id, "Box", {"v"}, type, 2);
}

// Code 0 (primitive) needs a second byte naming the primitive type, here 8 for Int32. Codes 2 and
// 1 below stand alone.
const std::vector<uint8_t> kInt32 = {0, 8};
const std::vector<uint8_t> kObject = {2};
const std::vector<uint8_t> kString = {1};

// Takes a valid stream from the writer and overwrites one byte, so nothing else about it is wrong.
// Byte 0 is the header's record type; the root id fills bytes 1 to 4 and the header id 5 to 8, so
// byte 9 starts the major version.
std::vector<uint8_t> WithByte(size_t at, uint8_t value) {
  auto bytes = Writer::Write(NrbfTest::SampleGraphs::SmallUser()).Get();
  // at() throws when the offset lies outside the stream, so a wrong offset cannot pass unnoticed.
  bytes.at(at) = value;
  return bytes;
}

struct Damaged {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  // A function rather than finished bytes: the stream is built inside the running test, not while
  // the cases are registered.
  std::function<std::vector<uint8_t>()> bytes;
  ErrorCode code;
};

class NrbfReaderRefuses : public ::testing::TestWithParam<Damaged> {};

TEST_P(NrbfReaderRefuses, WithItsError) {
  auto read = Reader::Read(GetParam().bytes());
  // Stops here when the stream was read, since the next line asks for the failure.
  ASSERT_FALSE(read.Ok());
  EXPECT_EQ(read.Failure().Code(), GetParam().code) << read.Failure().ToString();
}

// Builds a chain of Box objects in one of two shapes. Chain(2, true) nests object 2 inside object
// 1 and string 3 inside object 2. Chain(2, false) writes objects 1, 2 and 3 side by side, linked
// by references, so it holds length + 1 objects. Object 2 shares its number with library 2, which
// relies on the two kinds of id being kept apart.
std::vector<uint8_t> Chain(int length, bool inlined) {
  StreamBuilder b = Start();
  if (inlined) {
    // No value is written after a Box, so the next record in the stream becomes its member.
    for (int i = 1; i <= length; ++i) Box(b, i, kObject);
    b.String(length + 1, "leaf");  // a string adds no depth
  } else {
    for (int i = 1; i <= length; ++i) Box(b, i, kObject).Ref(i + 1);
    // The last reference needs a target, and the null ends the chain there.
    Box(b, length + 1, kObject).Null();
  }
  return b.End().Bytes();
}

// Most cases still write the end record, so they are not refused merely for lacking it. Counts are
// checked against what could follow: the string length 0x80 0x01 means 128 bytes where one letter
// and the end record remain. Five length bytes FF FF FF FF 7F give 2^35 - 1, more than 32 bits
// hold. HugeArrayOfNulls needs a limit of its own, because a null run takes five bytes whatever
// its count, so the stream's size says nothing about the array's.
INSTANTIATE_TEST_SUITE_P(
    Nrbf, NrbfReaderRefuses,
    ::testing::Values(
        Damaged{"Empty", [] { return std::vector<uint8_t>{}; }, ErrorCode::Truncated},
        Damaged{"NoEnd", [] { auto b = Start(); Box(b, 1, kInt32).I32(3); return b.Bytes(); }, ErrorCode::Truncated},
        Damaged{"NoHeader", [] { return WithByte(0, 5); }, ErrorCode::BadHeader},
        Damaged{"Version2", [] { return WithByte(9, 2); }, ErrorCode::BadHeader},
        Damaged{"OverOneMiB", [] { auto b = Start(); b.String(1, std::string(1 << 20, 'x')); return b.End().Bytes(); }, ErrorCode::StreamTooLarge},
        Damaged{"SixByteLength", [] { return Start().U8(6).I32(1).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).End().Bytes(); }, ErrorCode::BadLength},
        Damaged{"StringPastEnd", [] { return Start().U8(6).I32(1).Raw({0x80, 0x01, 'a'}).End().Bytes(); }, ErrorCode::LengthBeyondEnd},
        Damaged{"NegativeMemberCount", [] { return Start().U8(5).I32(1).Str("Box").I32(-1).End().Bytes(); }, ErrorCode::NegativeCount},
        Damaged{"HugeMemberCount", [] { return Start().U8(5).I32(1).Str("Box").I32(INT32_MAX).End().Bytes(); }, ErrorCode::LengthBeyondEnd},
        Damaged{"NegativeArrayLength", [] { return Start().U8(16).I32(1).I32(-4).End().Bytes(); }, ErrorCode::NegativeCount},
        Damaged{"HugePrimitiveArray", [] { return Start().U8(15).I32(1).I32(1 << 30).U8(8).End().Bytes(); }, ErrorCode::LengthBeyondEnd},
        Damaged{"HugeArrayOfNulls", [] { return Start().U8(16).I32(1).I32(INT32_MAX).U8(14).I32(INT32_MAX).End().Bytes(); }, ErrorCode::LimitExceeded},
        Damaged{"NegativeNullRun", [] { return Start().U8(16).I32(1).I32(4).U8(14).I32(-1).End().Bytes(); }, ErrorCode::NegativeCount},
        Damaged{"NullRunPastArrayEnd", [] { return Start().U8(16).I32(1).I32(2).U8(13).U8(3).End().Bytes(); }, ErrorCode::BadValue},
        Damaged{"UnknownRecord", [] { return Start().U8(0x30).End().Bytes(); }, ErrorCode::UnknownRecord},
        Damaged{"MethodCall", [] { return Start().U8(21).End().Bytes(); }, ErrorCode::Unsupported},
        Damaged{"UnknownMemberType", [] { auto b = Start(); Box(b, 1, {9}); return b.End().Bytes(); }, ErrorCode::UnknownType},
        Damaged{"UnknownPrimitiveType", [] { auto b = Start(); Box(b, 1, {0, 4}).U8(0); return b.End().Bytes(); }, ErrorCode::UnknownType},
        Damaged{"StringAsPrimitiveType", [] { auto b = Start(); Box(b, 1, {0, 18}); return b.End().Bytes(); }, ErrorCode::UnknownType},
        Damaged{"RectangularArray", [] { return Start().U8(7).I32(1).U8(2).I32(2).I32(1).I32(1).U8(2).Null().End().Bytes(); }, ErrorCode::Unsupported},
        Damaged{"DuplicateObjectId", [] { auto b = Start(); Box(b, 1, kString).String(1, "x"); return b.End().Bytes(); }, ErrorCode::DuplicateId},
        Damaged{"DuplicateLibraryId", [] { return Start().Library(2, "Again").End().Bytes(); }, ErrorCode::DuplicateId},
        Damaged{"DanglingReference", [] { auto b = Start(); Box(b, 1, kObject).Ref(9); return b.End().Bytes(); }, ErrorCode::DanglingId},
        Damaged{"DanglingRoot", [] { StreamBuilder b; b.Header(7).Library(2, "Lib"); Box(b, 1, kInt32).I32(0); return b.End().Bytes(); }, ErrorCode::DanglingId},
        Damaged{"DanglingMetadata", [] { return Start().U8(1).I32(1).I32(5).I32(0).End().Bytes(); }, ErrorCode::DanglingId},
        Damaged{"DanglingLibrary", [] { return Start().U8(5).I32(1).Str("Box").I32(0).I32(3).End().Bytes(); }, ErrorCode::DanglingId},
        Damaged{"SelfReference", [] { auto b = Start(); Box(b, 1, kObject).Ref(1); return b.End().Bytes(); }, ErrorCode::Cycle},
        Damaged{"CycleThroughArray", [] { auto b = Start(); Box(b, 1, kObject).Ref(3); return b.U8(16).I32(3).I32(1).Ref(1).End().Bytes(); }, ErrorCode::Cycle},
        Damaged{"InlineNestingTooDeep", [] { return Chain(65, true); }, ErrorCode::TooDeep},
        Damaged{"ReferenceChainTooDeep", [] { return Chain(64, false); }, ErrorCode::TooDeep},
        Damaged{"InvalidUtf8", [] { return Start().String(1, "\xFF").End().Bytes(); }, ErrorCode::BadUtf8},
        Damaged{"OverlongUtf8", [] { return Start().String(1, "\xC0\xAF").End().Bytes(); }, ErrorCode::BadUtf8},
        Damaged{"SurrogateUtf8", [] { return Start().String(1, "\xED\xA0\x80").End().Bytes(); }, ErrorCode::BadUtf8},
        Damaged{"Utf8ClassName", [] { return Start().U8(5).I32(1).Str("B\xE9").I32(0).I32(2).End().Bytes(); }, ErrorCode::BadUtf8},
        Damaged{"BooleanTwo", [] { auto b = Start(); Box(b, 1, {0, 1}).U8(2); return b.End().Bytes(); }, ErrorCode::BadValue},
        Damaged{"DecimalNotANumber", [] { auto b = Start(); Box(b, 1, {0, 5}).Str("1e5"); return b.End().Bytes(); }, ErrorCode::BadValue},
        Damaged{"NullRunInMember", [] { auto b = Start(); Box(b, 1, kObject).U8(13).U8(1); return b.End().Bytes(); }, ErrorCode::UnexpectedRecord},
        Damaged{"NullAtTopLevel", [] { return Start().Null().End().Bytes(); }, ErrorCode::UnexpectedRecord},
        Damaged{"PrimitiveInStringMember", [] { auto b = Start(); Box(b, 1, kString).U8(8).U8(8).I32(1); return b.End().Bytes(); }, ErrorCode::TypeMismatch},
        Damaged{"ReferenceToStringInClassMember", [] {
                  auto b = Start();
                  // Type code 4 declares the member as class "Other" of library 2. The reference
                  // precedes its target, so the mismatch can only show once object 3 turns out to
                  // be a string.
                  Box(b, 1, StreamBuilder().U8(4).Str("Other").I32(2).Bytes()).Ref(3).String(3, "x");
                  return b.End().Bytes();
                }, ErrorCode::TypeMismatch}),
    [](const auto& info) { return std::string(info.param.name); });

// Cutting the writer's stream anywhere must fail cleanly, never read a partial graph.
TEST(NrbfReader, RefusesEveryTruncation) {
  // Must outlive the loop, as each span below only points into these bytes.
  const auto whole = Writer::Write(NrbfTest::SampleGraphs::FullUser()).Get();
  // Runs from the empty stream to the one lacking just its last byte, the end record; the whole
  // stream is left out because it is valid.
  for (size_t n = 0; n < whole.size(); ++n) {
    auto read = Reader::Read(std::span<const uint8_t>(whole.data(), n));
    ASSERT_FALSE(read.Ok()) << "a stream cut at " << n << " was read";
    const ErrorCode c = read.Failure().Code();
    // Which of the two codes comes depends on the cut: the bytes may simply run out, or a length
    // already read may promise more than is left.
    ASSERT_TRUE(c == ErrorCode::Truncated || c == ErrorCode::LengthBeyondEnd) << read.Failure().ToString();
  }
}

}  // namespace

namespace {

// The accepted side of the boundary whose refused side is in the table above: 64 levels pass and
// 65 fail, whether nested inline or linked by references. Change the limit and both places must
// follow.
TEST(NrbfReader, AcceptsChainsUpToTheDepthLimit) {
  EXPECT_TRUE(Reader::Read(Chain(64, true)).Ok());   // 64 records nested inline
  EXPECT_TRUE(Reader::Read(Chain(63, false)).Ok());  // 64 objects through references
}

}  // namespace
