// The user record across boots: first run, restoring, the device language, language changes,
// the last profile, forced profiles and save files that cannot be read.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "platform/automation/Dump.h"
#include "platform/storage/Storage.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "playerdata/UserGraph.h"
#include "playerdata/nrbf/ClassObject.h"
#include "playerdata/nrbf/Writer.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace fs = std::filesystem;
using Profiles::GameData;
using Profiles::Profile;
using Profiles::ProfileManager;
using Character = Profile::Character;
using Games = GameData::Games;
using State = GameData::GameState;

namespace {

class ManagerUserTest : public playerdata_test::PlayerDataFixture {
 protected:
  ProfileManager& R() { return ProfileManager::Instance(); }
  // A played-in record: Pello and Mina created, Mina with progress, speaking French, current.
  void PlayABit() {
    // CreateProfile makes the new profile current, so Mina has to be created last: the progress
    // and the ChangeLanguage call below both go to the current profile.
    ManagerUser::DataLoad();
    R().RestartProfiles();
    ManagerUser::UserInfo->FirstTime = false;
    R().CreateProfile(Character::Pello);
    R().CreateProfile(Character::Mina);
    auto mina = ManagerUser::CurrentProfile;
    mina->CompletedGame(Games::MARBLES);
    mina->SetLastLevelGamePlayed(Games::DRAW_THE_WAY);
    mina->SetStars(12);
    mina->Muted = true;
    ManagerUser::ChangeLanguage("fr");
    // Set on the profile itself, because ChangeLanguage reaches only the current one. The save
    // that follows puts it in the file.
    R().GetProfile(Character::Pello)->SetLanguage("ko");
    // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper only, not
    // the test that called it.
    ASSERT_TRUE(ManagerUser::DataSave());
  }
};

TEST_F(ManagerUserTest, FirstRunOnANewDeviceCreatesTheFileWithANewRecord) {
  // Language and region together decide: a Spanish device with es-MX starts with "la", not "es".
  SetDevice("es", "es-MX");
  ASSERT_FALSE(fs::exists(dir_ / "Saves"));
  auto user = ManagerUser::DataLoad();
  ASSERT_TRUE(user);
  EXPECT_EQ(user, ManagerUser::UserInfo);
  ASSERT_TRUE(fs::is_regular_file(SaveFile()));

  ASSERT_TRUE(ManagerUser::CurrentProfile);
  // Pello is the current profile of a new record although no profile has been created yet.
  EXPECT_EQ(ManagerUser::CurrentProfile, R().GetProfile(Character::Pello));
  EXPECT_FALSE(ManagerUser::CurrentProfile->Created);
  EXPECT_EQ(ManagerUser::CurrentProfile->Language(), "la");
  EXPECT_TRUE(log_.Contains("Final language: la"));

  User saved = ReadSave();
  EXPECT_TRUE(saved.FirstTime);
  EXPECT_TRUE(saved.Advertisement);
  EXPECT_EQ(saved.LastProfile, Character::Pello);
  EXPECT_EQ(saved.Coins, 0);
  ASSERT_TRUE(saved.Profiles);
  // One entry for each registered profile, created or not, so that an entry's index can identify
  // its profile.
  ASSERT_EQ(saved.Profiles->size(), 4u);
  EXPECT_EQ((*saved.Profiles)[0].Language(), "la");
  for (const auto& s : *saved.Profiles) {
    EXPECT_FALSE(s.Created);
    EXPECT_TRUE(s.Games->empty());
  }
  // The hub's event now stores the last profile.
  EXPECT_EQ(hub_.changed.Count(), 1u);
}

TEST_F(ManagerUserTest, ANewBootRestoresTheProfilesByPositionAndKeepsTheirLanguages) {
  PlayABit();
  NewProcess();
  // The device now speaks another language, so a restored "fr" or "ko" can come only from the
  // file.
  SetDevice("de", "de-AT");
  ManagerUser::DataLoad();

  EXPECT_FALSE(ManagerUser::UserInfo->FirstTime);
  auto mina = R().GetProfile(Character::Mina);
  EXPECT_EQ(ManagerUser::CurrentProfile, mina);
  EXPECT_TRUE(mina->Created);
  EXPECT_EQ(mina->Stars(), 12);
  EXPECT_TRUE(mina->Muted);
  EXPECT_EQ(mina->GetGameState(Games::MARBLES), State::COMPLETED);
  EXPECT_EQ(mina->GetGameState(Games::GEOMETRIC_SHAPES), State::UNLOCKED);
  EXPECT_EQ(mina->GetLastLevelGamePlayed(Games::DRAW_THE_WAY), 1);
  EXPECT_EQ(mina->Language(), "fr");  // the family's choice, not the device's "de"
  EXPECT_EQ(R().GetProfile(Character::Pello)->Language(), "ko");  // the others keep theirs
  EXPECT_TRUE(R().GetProfile(Character::Pello)->Created);
  EXPECT_FALSE(R().GetProfile(Character::Odrin)->Created);
  // The restored profile and its saved copy share one game list.
  EXPECT_EQ(mina->Games, (*ManagerUser::UserInfo->Profiles)[2].Games);
}

TEST_F(ManagerUserTest, EverySavedEntryCarriesPelloAndPositionDecides) {
  PlayABit();
  User saved = ReadSave();
  ASSERT_EQ(saved.Profiles->size(), 4u);
  for (const auto& s : *saved.Profiles) EXPECT_EQ(s.CharacterProfile, ProfileSave::Character::Pello);
  EXPECT_TRUE((*saved.Profiles)[2].Created);  // Mina's entry

  // Whatever a file says in that field, the entries go to the profiles in registry order.
  for (int i = 0; i < 4; ++i) (*saved.Profiles)[static_cast<size_t>(i)].CharacterProfile = static_cast<ProfileSave::Character>(3 - i);
  // The fields now run backwards, so Mina's entry at index 2 says 1, which is Odrin. If loading
  // went by the field, her 12 stars would land on Odrin; the checks below rule that out.
  WriteSave(saved);
  NewProcess();
  ManagerUser::DataLoad();
  EXPECT_TRUE(R().GetProfile(Character::Mina)->Created);
  EXPECT_EQ(R().GetProfile(Character::Mina)->Stars(), 12);
  EXPECT_FALSE(R().GetProfile(Character::Odrin)->Created);
  // The profiles also keep their own character instead of taking over the one in the file.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<int>(R().GetProfiles()[static_cast<size_t>(i)]->CharacterProfile), i);
}

TEST_F(ManagerUserTest, ARecordWithoutProfilesRestoresThemFromTheirAssets) {
  User user;
  user.FirstTime = false;
  user.LastProfile = Character::Bastel;
  WriteSave(user);  // Profiles null
  ManagerUser::DataLoad();
  EXPECT_FALSE(ManagerUser::UserInfo->FirstTime);
  EXPECT_EQ(ManagerUser::CurrentProfile, R().GetProfile(Character::Bastel));
  EXPECT_EQ(R().Count(), 4);
  EXPECT_EQ(R().CountCreated(), 0);
  // Nothing was set aside, so a record with null Profiles counts as readable and its LastProfile
  // is honoured.
  EXPECT_TRUE(OtherSaveFiles().empty());
}

TEST_F(ManagerUserTest, SavingWithoutACurrentProfileKeepsTheStoredLastProfile) {
  ManagerUser::DataLoad();
  ManagerUser::UserInfo->LastProfile = Character::Odrin;
  // With no current profile, DataSave must write the LastProfile already held in UserInfo, here
  // Odrin, and neither fail nor fall back to Pello.
  ManagerUser::CurrentProfile.reset();
  ASSERT_TRUE(ManagerUser::DataSave());
  EXPECT_EQ(ReadSave().LastProfile, Character::Odrin);
}

TEST_F(ManagerUserTest, ChangeLanguageTakesOnlyTheTenCodes) {
  ManagerUser::DataLoad();
  ManagerUser::ChangeLanguage("fa");
  EXPECT_EQ(ManagerUser::CurrentProfile->Language(), "fa");
  EXPECT_TRUE(log_.Contains("Changing language from en to fa."));
  // The test never calls DataSave: ChangeLanguage writes the file itself. Entry 0 is Pello, the
  // current profile.
  EXPECT_EQ((*ReadSave().Profiles)[0].Language(), "fa");

  auto before = SaveBytes();
  // Codes must match exactly, so another case, a region suffix or path characters around a valid
  // code are refused as well.
  for (const char* bad : {"FA", "xx", "", "es-MX", "../fa", "fa/"}) {
    // Cleared for each code, or the error from the previous one would satisfy the check.
    log_.Clear();
    ManagerUser::ChangeLanguage(bad);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Language not found!")) << bad;
    EXPECT_EQ(ManagerUser::CurrentProfile->Language(), "fa");
  }
  // A refused code leaves the file as it was, byte for byte.
  EXPECT_EQ(SaveBytes(), before);
}

TEST_F(ManagerUserTest, ASavedLanguageOutsideTheTenBecomesEnglish) {
  PlayABit();
  for (const char* bad : {"xx", "EN", "", "../../etc", "la/x"}) {
    SCOPED_TRACE(bad);
    // SetLanguage on a saved entry stores whatever it is given, so the bad code does reach the
    // file. It is replaced during loading, and only for the entry that holds it.
    User saved = ReadSave();
    (*saved.Profiles)[0].SetLanguage(bad);  // Pello's, not the current profile
    WriteSave(saved);
    NewProcess();
    log_.Clear();
    ManagerUser::DataLoad();
    EXPECT_EQ(R().GetProfile(Character::Pello)->Language(), "en");
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "is not one of the app's languages"));
    EXPECT_TRUE(R().GetProfile(Character::Mina)->Created);  // the rest of the record stands
  }
}

TEST_F(ManagerUserTest, SettingTheCurrentProfileStoresItAsTheLastProfile) {
  ManagerUser::DataLoad();
  // DataLoad comes first because it connects ManagerUser to the hub's event; setting the profile
  // on the hub then updates UserInfo and the file without a call to DataSave.
  hub_.SetCurrentProfile(R().GetProfile(Character::Mina));
  EXPECT_EQ(ManagerUser::UserInfo->LastProfile, Character::Mina);
  EXPECT_EQ(ReadSave().LastProfile, Character::Mina);
  // A null profile is ignored, and the stored last profile stays.
  ManagerUser::ChangeLastProfile(nullptr);
  EXPECT_EQ(ManagerUser::UserInfo->LastProfile, Character::Mina);
}

TEST_F(ManagerUserTest, AForcedProfileIsAlwaysTheCurrentAndTheLastOne) {
  PlayABit();  // Mina current
  NewProcess();
  hub_.force = true;
  // A separate Profile object, not the registry's own. Loading uses only its character: the
  // current profile must be the registry's Odrin, as the pointer comparison below checks.
  hub_.forced = std::make_shared<Profile>(Character::Odrin);
  ManagerUser::DataLoad();
  EXPECT_TRUE(log_.Contains("get forced profile"));
  EXPECT_EQ(ManagerUser::CurrentProfile, R().GetProfile(Character::Odrin));

  // The hub then makes the forced profile current; a later change of profile still stores it.
  hub_.SetCurrentProfile(hub_.forced);
  // Pello is passed in, yet Odrin is stored: while the hub forces a profile, the argument does not
  // count.
  ManagerUser::ChangeLastProfile(R().GetProfile(Character::Pello));
  EXPECT_TRUE(log_.Contains("last profile forced"));
  EXPECT_EQ(ManagerUser::UserInfo->LastProfile, Character::Odrin);
  EXPECT_EQ(ReadSave().LastProfile, Character::Odrin);
}

TEST_F(ManagerUserTest, WithoutAHubSettingTheCurrentProfileSavesItDirectly) {
  // Taken away before loading, so no hub event can do the saving. CreateProfile alone must make
  // Bastel current and get him into the file.
  ManagerUser::SetHub(nullptr);
  ManagerUser::DataLoad();
  R().CreateProfile(Character::Bastel);
  EXPECT_EQ(ManagerUser::CurrentProfile, R().GetProfile(Character::Bastel));
  EXPECT_EQ(ReadSave().LastProfile, Character::Bastel);
}

TEST_F(ManagerUserTest, DataEraseRemovesTheFile) {
  ManagerUser::DataLoad();
  ASSERT_TRUE(fs::exists(SaveFile()));
  ManagerUser::DataErase();
  EXPECT_FALSE(fs::exists(SaveFile()));
  // Erasing a missing file must do no harm, and the folder stays for the next save.
  ManagerUser::DataErase();  // nothing left to erase
  EXPECT_TRUE(fs::is_directory(dir_ / "Saves"));
}

TEST_F(ManagerUserTest, AFailedWriteIsReportedAndTheAppGoesOn) {
  ManagerUser::DataLoad();
  fs::remove_all(dir_ / "Saves");
  // A plain file now has the folder's name, so no save file can be created beneath it, whatever
  // rights the test runs with.
  std::ofstream(dir_ / "Saves") << "not a folder";
  log_.Clear();
  EXPECT_FALSE(ManagerUser::DataSave());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Could not"));
}

TEST_F(ManagerUserTest, LeftoversOfAnInterruptedSaveAreRemovedAtLoad) {
  PlayABit();
  auto partial = SaveFile();
  // The += on a path appends to the file name without a separator, so the leftover lies beside the
  // real save as its name plus ".tmp-99999".
  partial += ".tmp-99999";
  std::ofstream(partial) << "half a save";
  NewProcess();
  ManagerUser::DataLoad();
  EXPECT_FALSE(fs::exists(partial));
  EXPECT_TRUE(R().GetProfile(Character::Mina)->Created);
}

// Files that exist but cannot be used: each is kept aside, and a new record is started and saved.
using Bytes = std::vector<unsigned char>;

// One way to spoil a save: the name becomes part of the test's name, and bytes receives a good
// save and returns the contents to write instead. Cases that build their own data ignore the
// argument.
struct Unreadable {
  const char* name;
  std::function<std::vector<unsigned char>(const std::vector<unsigned char>& good)> bytes;
};

// Gives a well-formed stream, so that a case built on it must be refused for what the record says
// and not for its encoding. If the writer fails, the result is empty.
std::vector<unsigned char> Encode(const User& u) {
  auto b = Nrbf::Writer::Write(UserGraph::ToGraph(u));
  return b.Ok() ? b.Get() : std::vector<unsigned char>{};
}

// A record with n default profile entries; their Games lists exist already, so cases can push into
// them.
User WithProfiles(int n) {
  User u;
  u.Profiles = std::make_shared<std::vector<ProfileSave>>(static_cast<size_t>(n));
  return u;
}

class UnreadableSave : public playerdata_test::PlayerDataFixture,
                       public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableSave, IsKeptAsideAndANewRecordStarts) {
  {
    // A good record first, to cut and twist.
    ManagerUser::DataLoad();
    // Makes the good record differ from a new one, with Mina created. The checks for no created
    // profile and Pello as last would notice if any of it survived.
    ProfileManager::Instance().CreateProfile(Character::Mina);
    ASSERT_TRUE(ManagerUser::DataSave());
  }
  // Derived from the good save while it is still on disk, since WriteSave then overwrites it.
  auto bad = GetParam().bytes(SaveBytes());
  WriteSave(bad);
  NewProcess();
  log_.Clear();

  auto user = ManagerUser::DataLoad();
  ASSERT_TRUE(user);
  EXPECT_TRUE(user->FirstTime);
  EXPECT_EQ(user->LastProfile, Character::Pello);
  // No profile may be half restored: a refused file leaves the registry as on a first run.
  EXPECT_EQ(ProfileManager::Instance().CountCreated(), 0);
  EXPECT_EQ(ManagerUser::CurrentProfile, ProfileManager::Instance().GetProfile(Character::Pello));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "cannot be read"));

  auto aside = OtherSaveFiles();
  ASSERT_EQ(aside.size(), 1u);
  // rfind with position 0 tests for a prefix; what follows "damaged-" is left open.
  EXPECT_EQ(aside[0].rfind("UserInfo_Pello.binary.damaged-", 0), 0u) << aside[0];
  // The copy set aside holds the exact bytes that were refused, so nothing of the user's file is
  // lost.
  EXPECT_EQ(engine::Storage::ReadFile(dir_ / "Saves" / aside[0]).value(), bad);
  User fresh = ReadSave();  // the new record is on disk and reads
  EXPECT_TRUE(fresh.FirstTime);
}

// The first cases damage the bytes themselves; Oversized keeps a good save but pads it with zeros
// to 2 MiB. The later ones are well-formed streams with contents the app must refuse, such as
// character 4 where the profiles run from 0 to 3, or five profiles instead of four. The function
// at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    ManagerUser, UnreadableSave,
    ::testing::Values(
        Unreadable{"Empty", [](const Bytes&) { return std::vector<unsigned char>{}; }},
        Unreadable{"Truncated", [](const Bytes& g) { return std::vector<unsigned char>(g.begin(), g.begin() + static_cast<long>(g.size() / 2)); }},
        Unreadable{"OneByteShort", [](const Bytes& g) { return std::vector<unsigned char>(g.begin(), g.end() - 1); }},
        Unreadable{"Garbage", [](const Bytes&) { return std::vector<unsigned char>(300, 0xA5); }},
        Unreadable{"FlippedByte", [](const Bytes& g) { auto b = g; b[b.size() / 3] ^= 0xFF; return b; }},
        Unreadable{"Oversized", [](const Bytes& g) { auto b = g; b.resize((2u << 20), 0); return b; }},
        Unreadable{"LaterCharacter", [](const Bytes&) { User u; u.LastProfile = static_cast<Character>(4); return Encode(u); }},
        Unreadable{"LaterGame", [](const Bytes&) {
          // A single profile is within the limit, so the game number 12 is what loading has to
          // refuse.
          User u = WithProfiles(1);
          (*u.Profiles)[0].Games->push_back(GameData(static_cast<Games>(12), State::LOCKED));
          return Encode(u);
        }},
        Unreadable{"LaterState", [](const Bytes&) {
          // The game is a known one here, leaving the state value 3 as the only reason to refuse.
          User u = WithProfiles(1);
          (*u.Profiles)[0].Games->push_back(GameData(Games::PACMAN, static_cast<State>(3)));
          return Encode(u);
        }},
        Unreadable{"MoreProfilesThanTheApp", [](const Bytes&) { return Encode(WithProfiles(5)); }},
        Unreadable{"AnotherRootClass", [](const Bytes&) {
          // Sharing a member name with the user record is not enough: the root's class has to
          // match too.
          auto o = Nrbf::ClassObject::Make("Settings", "Other");
          o->AddBool("FirstTime", false);
          auto b = Nrbf::Writer::Write(o);
          return b.Get();
        }},
        Unreadable{"WrongMemberKind", [](const Bytes&) {
          auto graph = UserGraph::ToGraph(User());
          // The object is reached through the graph, so replacing its member changes what Write
          // encodes afterwards: a string where FirstTime should be a bool.
          auto root = graph.AsObject();
          root->Members()[0] = Nrbf::Member{"FirstTime", Nrbf::MemberType::OfString(), Nrbf::Value("yes")};
          return Nrbf::Writer::Write(graph).Get();
        }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ManagerUserTest, AFolderInPlaceOfTheFileIsMovedAsideToo) {
  // Creates the save path itself as a folder with something in it, so it cannot simply be
  // overwritten by a file.
  fs::create_directories(SaveFile() / "inside");
  ManagerUser::DataLoad();
  EXPECT_TRUE(fs::is_regular_file(SaveFile()));
  // The folder moves as a whole and counts as one entry.
  EXPECT_EQ(OtherSaveFiles().size(), 1u);
  ReadSave();
}

}  // namespace

namespace {

// The automation dump shows the profile in use and what the file holds.
TEST_F(ManagerUserTest, TheDumpShowsTheCurrentProfileAndTheSavedRecord) {
  SetDevice("es", "es-MX");
  ManagerUser::DataLoad();
  // Odrin becomes current and is saved at once, so both halves of the dump can be checked without
  // calling DataSave.
  ProfileManager::Instance().CreateProfile(Character::Odrin);
  auto dump = engine::Dump::Make();
  EXPECT_EQ(dump["currentProfile"]["CharacterProfile"], "Odrin");
  EXPECT_EQ(dump["currentProfile"]["_language"], "la");
  EXPECT_EQ(dump["currentProfile"]["Games"][1]["State"], "UNLOCKED");
  EXPECT_EQ(dump["saveData"]["LastProfile"], "Odrin");
  EXPECT_EQ(dump["saveData"]["Profiles"][1]["Created"], true);
  // The live profile shows its character by name, the saved entry as a number. It is 0, Pello,
  // even in Odrin's entry at index 1, because saved entries all carry Pello.
  EXPECT_EQ(dump["saveData"]["Profiles"][1]["CharacterProfile"], 0);
}

}  // namespace
