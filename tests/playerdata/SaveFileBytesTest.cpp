// The bytes of a save file for one known record, spelled out record by record from the file's
// member table: class names, member names in order, member types, values, and the layout
// (breadth-first, enumerations inline, metadata reused, spare list slots as a null run).
#include <gtest/gtest.h>

#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "tests/playerdata/PlayerDataFixture.h"
#include "tests/playerdata/nrbf/StreamBuilder.h"

using NrbfTest::StreamBuilder;
using Profiles::GameData;
using Profiles::Profile;
using Profiles::ProfileManager;

namespace {

constexpr int32_t kLib = 2;
const char* const kProfileList = "System.Collections.Generic.List`1[[ProfileSave, Pello]]";
const char* const kGameList = "System.Collections.Generic.List`1[[Profiles.GameData, Pello]]";

// Member type codes: 0 primitive (then 1 Boolean or 8 Int32), 1 string, 4 class (then name, library).
std::vector<uint8_t> UserTypes() {
  return StreamBuilder().U8(0).U8(0).U8(4).U8(4).U8(0)
      .U8(1).U8(1).Str("Profiles.Profile+Character").I32(kLib).Str(kProfileList).I32(kLib).U8(8).Bytes();
}
std::vector<uint8_t> ProfileSaveTypes() {
  return StreamBuilder().U8(4).U8(4).U8(4).U8(0).U8(4).U8(0).U8(1).U8(0).U8(0)
      .Str("ProfileSave+Character").I32(kLib).Str("ProfileSave+ScoreChange").I32(kLib)
      .Str("ProfileSave+LanguageChange").I32(kLib).U8(8).Str(kGameList).I32(kLib).U8(1).U8(1).U8(1).Bytes();
}
std::vector<uint8_t> ListTypes(const char* itemArray) {
  return StreamBuilder().U8(4).U8(0).U8(0).Str(itemArray).I32(kLib).U8(8).U8(8).Bytes();
}
std::vector<uint8_t> GameDataTypes() {
  return StreamBuilder().U8(4).U8(4).U8(0)
      .Str("Profiles.GameData+Games").I32(kLib).Str("Profiles.GameData+GameState").I32(kLib).U8(8).Bytes();
}
const std::vector<std::string> kUser = {"FirstTime", "Advertisement", "LastProfile", "Profiles", "Coins"};
const std::vector<std::string> kProfileSave = {"CharacterProfile", "OnScoreChanged", "OnLanguageChanged", "_stars", "Games",
                                               "Created", "_language", "FirstTime", "Muted"};
const std::vector<std::string> kList = {"_items", "_size", "_version"};
const std::vector<std::string> kGameData = {"Game", "State", "_lastLevelPlayed"};

// BinaryArray, single, rank 1, of a class.
void ClassArray(StreamBuilder& b, int32_t id, int32_t length, const char* item) {
  b.U8(7).I32(id).U8(0).I32(1).I32(length).U8(4).Str(item).I32(kLib);
}

// Odrin created on a Mexican-Spanish device after a first boot; draw the way won with its level
// index at 7; music muted; the other three profiles never created.
std::vector<uint8_t> Expected() {
  StreamBuilder b;
  b.Header(1).Library(kLib, "Pello");
  // User: FirstTime false, Advertisement false, LastProfile Odrin, Profiles -> 4, Coins 0.
  b.Class(1, "User", kUser, UserTypes(), kLib).U8(0).U8(0).Enum(3, "Profiles.Profile+Character", kLib, 1).Ref(4).I32(0);
  b.Class(4, kProfileList, kList, ListTypes("ProfileSave[]"), kLib).Ref(5).I32(4).I32(4);
  ClassArray(b, 5, 4, "ProfileSave");
  b.Ref(6).Ref(7).Ref(8).Ref(9);
  // Pello: not created; the reset gave every profile the device's language. CharacterProfile 0 for every entry.
  b.Class(6, "ProfileSave", kProfileSave, ProfileSaveTypes(), kLib)
      .Enum(10, "ProfileSave+Character", kLib, 0).Null().Null().I32(0).Ref(11).U8(0).String(12, "la").U8(1).U8(0);
  // Odrin: created, inherits the language, muted.
  b.U8(1).I32(7).I32(6).EnumAgain(13, 10, 0).Null().Null().I32(0).Ref(14).U8(1).String(15, "la").U8(1).U8(1);
  b.U8(1).I32(8).I32(6).EnumAgain(16, 10, 0).Null().Null().I32(0).Ref(17).U8(0).String(18, "la").U8(1).U8(0);
  b.U8(1).I32(9).I32(6).EnumAgain(19, 10, 0).Null().Null().I32(0).Ref(20).U8(0).String(21, "la").U8(1).U8(0);
  // The four game lists: empty, twelve (capacity 16), empty, empty.
  b.Class(11, kGameList, kList, ListTypes("Profiles.GameData[]"), kLib).Ref(22).I32(0).I32(0);
  b.U8(1).I32(14).I32(11).Ref(23).I32(12).I32(12);
  b.U8(1).I32(17).I32(11).Ref(24).I32(0).I32(0);
  b.U8(1).I32(20).I32(11).Ref(25).I32(0).I32(0);
  ClassArray(b, 22, 0, "Profiles.GameData");
  ClassArray(b, 23, 16, "Profiles.GameData");
  for (int32_t g = 0; g < 12; ++g) b.Ref(26 + g);
  b.U8(13).U8(4);  // ObjectNullMultiple256: the four spare slots
  ClassArray(b, 24, 0, "Profiles.GameData");
  ClassArray(b, 25, 0, "Profiles.GameData");
  // Games in order: MARBLES, GEOMETRIC_SHAPES unlocked, DRAW_THE_WAY completed at level 7.
  const int32_t states[12] = {0, 1, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0};
  b.Class(26, "Profiles.GameData", kGameData, GameDataTypes(), kLib)
      .Enum(38, "Profiles.GameData+Games", kLib, 0).Enum(39, "Profiles.GameData+GameState", kLib, states[0]).I32(0);
  for (int32_t g = 1; g < 12; ++g) {
    b.U8(1).I32(26 + g).I32(26).EnumAgain(38 + 2 * g, 38, g).EnumAgain(39 + 2 * g, 39, states[g]).I32(g == 6 ? 7 : 0);
  }
  return b.End().Bytes();
}

class SaveFileBytes : public playerdata_test::PlayerDataFixture {};

TEST_F(SaveFileBytes, MatchTheMemberTableForAKnownRecord) {
  SetDevice("es", "es-MX");
  ManagerUser::DataLoad();
  auto& registry = ProfileManager::Instance();
  registry.RestartProfiles();
  ManagerUser::UserInfo->FirstTime = false;
  ManagerUser::UserInfo->Advertisement = false;
  registry.CreateProfile(Profile::Character::Odrin);
  auto odrin = ManagerUser::CurrentProfile;
  registry.CompletedLevel(odrin, GameData::Games::DRAW_THE_WAY);
  for (int i = 0; i < 7; ++i) odrin->SetLastLevelGamePlayed(GameData::Games::DRAW_THE_WAY);
  odrin->Muted = true;
  ASSERT_TRUE(ManagerUser::DataSave());

  std::vector<unsigned char> bytes = SaveBytes();
  std::vector<uint8_t> expected = Expected();
  ASSERT_EQ(bytes.size(), expected.size());
  for (size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], expected[i]) << "first difference at byte " << i;
}

}  // namespace
