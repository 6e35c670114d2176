/*
 * Gives each test its own folder under the system temp directory and puts the process-wide player
 * state back to a blank start. SetUp points storage at that folder before it drops the cached
 * state and attaches the hub, and TearDown undoes this in reverse. The save helpers work on the
 * real file on disk, so a test can write bytes, call NewProcess and load them as a later run
 * would.
 */
#include "tests/playerdata/PlayerDataFixture.h"

#include <unistd.h>

#include "platform/asset/Assets.h"
#include "platform/device/Device.h"
#include "platform/storage/Storage.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "playerdata/UserGraph.h"
#include "playerdata/nrbf/Reader.h"
#include "playerdata/nrbf/Writer.h"

namespace fs = std::filesystem;

namespace playerdata_test {

// Stores the profile before raising the event, so a listener that reads
// ManagerUser::CurrentProfile already sees the new one.
void TestHub::SetCurrentProfile(std::shared_ptr<Profiles::Profile> profile) {
  ManagerUser::CurrentProfile = profile;
  changed(profile);
}

void PlayerDataFixture::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  // Parameterized tests have '/' in their suite and test names, which would otherwise split the
  // folder name into nested directories.
  for (char& c : name)
    if (c == '/') c = '_';
  dir_ = fs::temp_directory_path() / ("pello-playerdata-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  engine::Storage::SetDataDir(dir_);
  engine::Log::SetQuiet(true);
  SetDevice("en", "en-US");
  NewProcess();
  ManagerUser::SetHub(&hub_);
}

void PlayerDataFixture::TearDown() {
  // The hub is a member of this fixture, so the global pointer to it must be cleared before the
  // fixture is destroyed.
  ManagerUser::SetHub(nullptr);
  NewProcess();
  // Back to the environment's locale: clear the culture while a language is set, then the language.
  engine::Device::OverrideLanguage("en");
  engine::Device::OverrideCulture("");
  engine::Device::OverrideLanguage("");
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

// Clears only what is held in memory; the files in dir_ stay, so the next DataLoad starts from
// what was saved.
void PlayerDataFixture::NewProcess() {
  Profiles::ProfileManager::Unload();
  engine::Assets::ClearCache();
  ManagerUser::UserInfo.reset();
  ManagerUser::CurrentProfile.reset();
  ManagerUser::ForgetSaveState();
}

void PlayerDataFixture::SetDevice(const std::string& language, const std::string& culture) {
  engine::Device::OverrideLanguage(language);
  engine::Device::OverrideCulture(culture);
}

fs::path PlayerDataFixture::SaveFile() const { return dir_ / "Saves" / "UserInfo_Pello.binary"; }

std::vector<unsigned char> PlayerDataFixture::SaveBytes() const {
  auto bytes = engine::Storage::ReadFile(SaveFile());
  EXPECT_TRUE(bytes.has_value()) << "no save file at " << SaveFile();
  return bytes.value_or(std::vector<unsigned char>{});
}

User PlayerDataFixture::ReadSave() const {
  auto graph = Nrbf::Reader::Read(SaveBytes());
  if (!graph.Ok()) {
    ADD_FAILURE() << graph.Failure().ToString();
    return User();
  }
  std::string why;
  auto user = UserGraph::FromGraph(graph.Get(), why);
  if (!user) {
    ADD_FAILURE() << why;
    return User();
  }
  return *user;
}

void PlayerDataFixture::WriteSave(const std::vector<unsigned char>& bytes) const {
  ASSERT_TRUE(engine::Storage::WriteAtomic(SaveFile(), bytes));
}

void PlayerDataFixture::WriteSave(const User& user) const {
  auto bytes = Nrbf::Writer::Write(UserGraph::ToGraph(user));
  ASSERT_TRUE(bytes.Ok()) << bytes.Failure().ToString();
  WriteSave(bytes.Get());
}

// A missing Saves folder sets ec and gives an empty list instead of throwing.
std::vector<std::string> PlayerDataFixture::OtherSaveFiles() const {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir_ / "Saves", ec))
    if (e.path() != SaveFile()) out.push_back(e.path().filename().string());
  return out;
}

}  // namespace playerdata_test
