// What the app promises about its save file beyond reading and writing it:
// a damaged record is kept aside and never loads with defaults in its holes, a
// reset never destroys created profiles, one change is one write, a failing
// disk is reported once and retried, and the file is never a link.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/storage/Storage.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace fs = std::filesystem;
using Profiles::GameData;
using Profiles::Profile;
using Profiles::ProfileManager;
using Character = Profile::Character;
using Bytes = std::vector<unsigned char>;

namespace {

class SavePromises : public playerdata_test::PlayerDataFixture {
 protected:
  ProfileManager& R() { return ProfileManager::Instance(); }
  // Two created profiles, saved as the app saves after its first boot.
  void TwoCreatedProfiles() {
    ManagerUser::DataLoad();
    R().RestartProfiles();
    ManagerUser::UserInfo->FirstTime = false;
    R().CreateProfile(Character::Odrin);
    R().CreateProfile(Character::Mina);
    R().GetProfile(Character::Mina)->CompletedGame(GameData::Games::MARBLES);
    ASSERT_TRUE(ManagerUser::DataSave());
  }
  // The first occurrence of `name` in the stream, with its last letter changed.
  static Bytes Rename(Bytes b, const std::string& name) {
    auto at = std::search(b.begin(), b.end(), name.begin(), name.end());
    EXPECT_NE(at, b.end()) << name;
    if (at != b.end()) *(at + static_cast<long>(name.size()) - 1) ^= 0x01;
    return b;
  }
  std::vector<std::string> AsideStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& f : OtherSaveFiles())
      if (f.rfind(prefix, 0) == 0) out.push_back(f);
    return out;
  }
  int ErrorLines(const std::string& text) const {
    int n = 0;
    for (const auto& [level, line] : log_.Lines())
      if (level == engine::LogLevel::Error && line.find(text) != std::string::npos) ++n;
    return n;
  }
};

// A member whose name was damaged is a missing member: the record is damaged,
// kept aside byte for byte, and the boot's reset cannot touch what it held.
TEST_F(SavePromises, AMissingOrRenamedMemberMakesTheRecordDamaged) {
  struct Case {
    const char* member;  // its first occurrence in the stream is renamed
  };
  const Case cases[] = {{"FirstTime"}, {"Advertisement"}, {"LastProfile"}, {"Coins"},    {"Created"},
                        {"_language"}, {"Muted"},         {"_stars"},      {"OnScoreChanged"}, {"_lastLevelPlayed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    fs::remove_all(dir_ / "Saves");
    NewProcess();
    TwoCreatedProfiles();
    Bytes bad = Rename(SaveBytes(), c.member);
    WriteSave(bad);
    NewProcess();
    log_.Clear();
    auto user = ManagerUser::DataLoad();
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "is missing")) << "the log names the missing member";
    auto aside = AsideStartingWith("UserInfo_Pello.binary.damaged-");
    ASSERT_EQ(aside.size(), 1u) << "the damaged file is kept";
    EXPECT_EQ(engine::Storage::ReadFile(dir_ / "Saves" / aside[0]).value(), bad);
    EXPECT_TRUE(user->FirstTime) << "a new record is started";
  }
}

// A record that asks for the first-boot reset although it holds created profiles
// (written so by hand or by another version): the file is kept before the reset.
TEST_F(SavePromises, AResetKeepsTheFileThatHeldCreatedProfiles) {
  TwoCreatedProfiles();
  ManagerUser::UserInfo->FirstTime = true;
  ASSERT_TRUE(ManagerUser::DataSave());
  Bytes before = SaveBytes();
  NewProcess();
  ManagerUser::DataLoad();
  ASSERT_EQ(R().CountCreated(), 2);
  // what the hub does at the first boot
  R().RestartProfiles();
  ManagerUser::UserInfo->FirstTime = false;
  ASSERT_TRUE(ManagerUser::DataSave());
  auto kept = AsideStartingWith("UserInfo_Pello.binary.before-reset-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(engine::Storage::ReadFile(dir_ / "Saves" / kept[0]).value(), before);

  // A reset of a file without created profiles keeps nothing: a new device's first boot.
  fs::remove_all(dir_ / "Saves");
  NewProcess();
  ManagerUser::DataLoad();
  R().RestartProfiles();
  EXPECT_TRUE(AsideStartingWith("UserInfo_Pello.binary.before-reset-").empty());
}

// Picking a profile runs several listeners that each save: the file is written
// once. Saving again without a change (as quitting does) writes nothing.
TEST_F(SavePromises, OneChangeIsOneWrite) {
  TwoCreatedProfiles();
  long before = ManagerUser::Writes();
  R().LoadProfileData(Character::Odrin);  // the profile menu's pick
  ManagerUser::DataSave();                // and the menu's own save after it
  EXPECT_EQ(ManagerUser::Writes() - before, 1);
  EXPECT_EQ(ReadSave().LastProfile, Character::Odrin);
  before = ManagerUser::Writes();
  for (int i = 0; i < 3; ++i) ManagerUser::DataSave();
  EXPECT_EQ(ManagerUser::Writes() - before, 0);
  // A file removed behind the app's back is written again at the next save.
  fs::remove(SaveFile());
  ManagerUser::DataSave();
  EXPECT_TRUE(fs::is_regular_file(SaveFile()));
  EXPECT_EQ(ReadSave().LastProfile, Character::Odrin);
}

// An unwritable save folder fails every save: one error line for the run, every
// save tries again, and the first save that works writes the whole record.
TEST_F(SavePromises, AFailingSaveIsLoggedOnceAndRetriedAtTheNextSave) {
  TwoCreatedProfiles();
  fs::remove_all(dir_ / "Saves");
  std::ofstream(dir_ / "Saves") << "a file where the folder was";
  log_.Clear();
  for (int i = 0; i < 4; ++i) {
    R().GetProfile(Character::Mina)->SetStars(i + 1);  // a change each time
    EXPECT_FALSE(ManagerUser::DataSave());
  }
  EXPECT_EQ(ErrorLines("Could not save"), 1) << "once per run, not once per save";
  fs::remove(dir_ / "Saves");
  fs::create_directories(dir_ / "Saves");
  EXPECT_TRUE(ManagerUser::DataSave());
  User saved = ReadSave();
  ASSERT_TRUE(saved.Profiles);
  EXPECT_EQ((*saved.Profiles)[2]._stars, 4);
  EXPECT_TRUE((*saved.Profiles)[1].Created);
}

// A stream that goes on after its end record (padding another writer left) is
// read up to the end record: the profiles are kept and the extra bytes logged.
TEST_F(SavePromises, BytesAfterTheEndRecordAreIgnored) {
  TwoCreatedProfiles();
  Bytes padded = SaveBytes();
  padded.push_back(0);
  padded.push_back(0);
  WriteSave(padded);
  NewProcess();
  log_.Clear();
  ManagerUser::DataLoad();
  EXPECT_EQ(R().CountCreated(), 2);
  EXPECT_TRUE(R().CheckIfGameCompleted(R().GetProfile(Character::Mina), GameData::Games::MARBLES));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "2 bytes after its end record"));
  EXPECT_TRUE(AsideStartingWith("UserInfo_Pello.binary.damaged-").empty());
}

// The save file is never followed through a link: a link in its place is put
// aside like any other file that is not ours, and what it pointed at is untouched.
TEST_F(SavePromises, ALinkInPlaceOfTheSaveFileIsNotFollowed) {
  TwoCreatedProfiles();
  Bytes good = SaveBytes();
  fs::path elsewhere = dir_ / "elsewhere.binary";
  { std::ofstream(elsewhere, std::ios::binary).write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size())); }
  fs::remove(SaveFile());
  fs::create_symlink(elsewhere, SaveFile());
  NewProcess();
  log_.Clear();
  ManagerUser::DataLoad();
  EXPECT_EQ(R().CountCreated(), 0) << "the link's target was not read";
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "symbolic link"));
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(SaveFile())));
  EXPECT_EQ(engine::Storage::ReadFile(elsewhere).value(), good);
}

}  // namespace
