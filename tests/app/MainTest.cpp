/*
 * Checks the hub object in a world built by hand, with fake levels, short test clips and a save
 * folder of its own. Each test makes a hub through MakeHub, acts on it, then looks at static
 * state, the save file or the sound sources. A later run of the app is imitated by restarting the
 * runtime, by NewProcess dropping what is held in memory, or by Reread loading the save again.
 * Much of that state is static, so the fixture resets it both before and after a test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/hub/Main.h"
#include "app/scenes/ManagerScenes.h"
#include "app/sound/ManagerSound.h"
#include "platform/asset/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "tests/platform/audio/AudioTestKit.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayerDataReset.h"

namespace fs = std::filesystem;
using Profiles::GameData;
using Profiles::Profile;
using Profiles::ProfileManager;

namespace {

// Stands for a mini-game controller: what the hub reads from a level that ended.
struct FakeLevel : engine::Component {
  // The type is not derived from Level, so OnEndLevel has to work with these two field names
  // alone.
  bool Victory = false;
  GameData::Games GameName = GameData::Games::MARBLES;
};

struct HubTest : testing_support::EngineFixture {
  fs::path dir;
  Main* hub = nullptr;
  std::vector<std::shared_ptr<engine::AudioClip>> praise;

  void SetUp() override {
    EngineFixture::SetUp();
    dir = testing_support::FreshDataDir("pello-hub");
    engine::Log::SetQuiet(true);
    NewProcess();
    ManagerSound::MusicMuted = false;
    engine::SceneManager::RegisterFolder("scenes");
    // The sound manager has to exist before the hub plays or mutes anything; tests that restart
    // the runtime create it again.
    auto* sound = W().Create("ManagerSound")->AddComponent<ManagerSound>();
    (void)sound;
    for (int i = 0; i < 3; ++i) {
      std::string name = "praise_test_" + std::to_string(i);
      // Each clip exists once for the hub's list and once per language under the same name, so
      // tests compare names and not pointers.
      praise.push_back(audio_test::Level(name, 2.f, 0.1f));
      for (const std::string& lang : Main::Languages)
        engine::Assets::Put<engine::AudioClip>("Narrations/" + lang + "/" + name, audio_test::Level(name, 2.f, 0.1f));
    }
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ManagerUser::SetHub(nullptr);
    NewProcess();
    // Static and device settings outlive the world, so they are put back for the next test.
    ManagerSound::MusicMuted = false;
    engine::Device::KeepScreenAwake(false);
    fs::remove_all(dir);
  }
  // Forgets the profile registry, cached assets, user data and current profile, but leaves the
  // files alone, so whatever is loaded next comes from disk.
  static void NewProcess() {
    ProfileManager::Unload();
    engine::Assets::ClearCache();
    ManagerUser::UserInfo.reset();
    ManagerUser::CurrentProfile.reset();
  }
  // A hub object as the first scene makes it: fields first, then its creation.
  Main* MakeHub(const std::function<void(Main&)>& configure = {}) {
    auto* o = W().Create("Main");
    // Kept inactive so that the hub starts up only at SetActive(true), when the clips and the
    // caller's settings are in place.
    o->SetActive(false);
    auto* m = o->AddComponent<Main>();
    for (auto& c : praise) m->_genericWellDone.emplace_back(c, c->Name());
    // A single wrong clip makes the result of BadAction predictable.
    m->_genericWrongDone.emplace_back(praise[2], praise[2]->Name());
    if (configure) configure(*m);
    o->SetActive(true);
    return m;
  }
  fs::path SaveFile() const { return dir / "Saves" / "UserInfo_Pello.binary"; }
  // The save file as the next run reads it.
  std::shared_ptr<User> Reread() {
    // Detaches the hub and drops the live state, so tests make their checks on that state before
    // calling this.
    ManagerUser::SetHub(nullptr);
    NewProcess();
    return ManagerUser::DataLoad();
  }
};

TEST_F(HubTest, FirstRunCreatesTheSaveAndResetsTheProfiles) {
  hub = MakeHub();
  EXPECT_EQ(Main::Instance.Get(), hub);
  EXPECT_TRUE(fs::exists(SaveFile()));
  EXPECT_FALSE(hub->UserInfo->FirstTime);
  EXPECT_FALSE(hub->UserInfo->Advertisement);
  EXPECT_EQ(hub->UserInfo.get(), ManagerUser::UserInfo.get());
  ASSERT_NE(Main::CurrentProfile(), nullptr);
  EXPECT_EQ(Main::CurrentProfile()->CharacterProfile, Profile::Character::Pello);
  EXPECT_FALSE(Main::CurrentProfile()->Created) << "the not yet created profile of LastProfile";
  EXPECT_EQ(ProfileManager::Instance().CountCreated(), 0);
  EXPECT_TRUE(engine::Device::ScreenKeptAwake());
  EXPECT_EQ(hub->WrongColorStart, engine::Color(1, 0, 0, 0));
  EXPECT_EQ(engine::World::Get().Find("Main"), &hub->obj());

  auto stored = Reread();
  EXPECT_FALSE(stored->FirstTime);
  EXPECT_EQ(stored->LastProfile, Profile::Character::Pello);
}

TEST_F(HubTest, ACreatedLastProfileBecomesCurrentOnTheNextRunAndItsMuteFlagMutesTheMusic) {
  hub = MakeHub();
  // Creating Bastel also makes it current, which the next line relies on to reach its mute flag.
  ProfileManager::Instance().CreateProfile(Profile::Character::Bastel);
  Main::CurrentProfile()->Muted = true;
  // The flag was changed after the profile was created, so it needs a save of its own before the
  // restart.
  ManagerUser::DataSave();
  engine::Runtime::Restart();
  NewProcess();
  auto* sound = W().Create("ManagerSound")->AddComponent<ManagerSound>();
  hub = MakeHub();
  ASSERT_NE(Main::CurrentProfile(), nullptr);
  EXPECT_EQ(Main::CurrentProfile()->CharacterProfile, Profile::Character::Bastel);
  EXPECT_TRUE(Main::CurrentProfile()->Created);
  EXPECT_TRUE(ManagerSound::MusicMuted);
  Frames(1);  // the hub's first frame mutes the music channel
  EXPECT_FLOAT_EQ(ManagerSound::MusicSource()->volume, 0.f);
  (void)sound;
}

TEST_F(HubTest, AForcedProfileIsAlwaysCurrentAndStoredAsTheLastProfile) {
  // Capturing begins before MakeHub because the message is logged while the hub starts up.
  engine::Log::Capture log;
  hub = MakeHub([](Main& m) {
    m.ForceCharacterProfile = true;
    m.ForcedProfile = engine::Asset<Profile>(engine::Assets::Load<Profile>("Profiles/Data/02_Mina"), "Profiles/Data/02_Mina");
  });
  ASSERT_TRUE(hub->ForcedProfile);
  EXPECT_TRUE(log.Contains("forced profile"));
  EXPECT_EQ(Main::CurrentProfile(), hub->ForcedProfile.ptr);
  EXPECT_EQ(Main::CurrentProfile()->CharacterProfile, Profile::Character::Mina);
  EXPECT_EQ(hub->UserInfo->LastProfile, Profile::Character::Mina);
  // The test itself never saves, so the hub's start must have written Mina.
  EXPECT_EQ(Reread()->LastProfile, Profile::Character::Mina);
}

TEST_F(HubTest, SettingTheCurrentProfileStoresItThenTellsTheListeners) {
  hub = MakeHub();
  std::vector<std::shared_ptr<Profile>> heard;
  hub->OnCurrentProfileChanged.Add([&](std::shared_ptr<Profile> p) {
    // Runs inside SetCurrentProfile, which is how the order of storing and telling is checked.
    EXPECT_EQ(ManagerUser::CurrentProfile, p) << "stored before the event";
    heard.push_back(p);
  });
  auto odrin = ProfileManager::Instance().GetProfile(Profile::Character::Odrin);
  Main::SetCurrentProfile(odrin);
  // Equality with a one-element list also proves that the event came just once.
  EXPECT_EQ(heard, std::vector<std::shared_ptr<Profile>>{odrin});
  EXPECT_EQ(hub->UserInfo->LastProfile, Profile::Character::Odrin) << "the player data listens too";
}

TEST_F(HubTest, ASecondHubRemovesItselfAndTheFirstStays) {
  hub = MakeHub();
  auto* copy = W().Create("Main copy");
  copy->AddComponent<Main>();
  // The copy is looked for only after a frame, which gives its removal time to happen.
  Frames(1);
  EXPECT_EQ(W().Find("Main copy"), nullptr);
  EXPECT_EQ(Main::Instance.Get(), hub);
}

TEST_F(HubTest, PraiseNeverRepeatsTheClipJustPlayed) {
  hub = MakeHub();
  // A fixed seed makes the 300 draws the same on each run.
  engine::Random::Seed(9);
  std::vector<int> played;
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    hub->GreatAction();
    auto* n = ManagerSound::NarrationSource();
    ASSERT_TRUE(n && n->clip.ptr);
    played.push_back(hub->_prev);
    seen.insert(hub->_prev);
    // MakeHub adds the clips in the order of praise, so _prev indexes both lists.
    EXPECT_EQ(n->clip.ptr->Name(), praise[static_cast<size_t>(hub->_prev)]->Name());
  }
  for (size_t i = 1; i < played.size(); ++i) ASSERT_NE(played[i], played[i - 1]) << "call " << i;
  EXPECT_EQ(seen.size(), 3u);

  hub->BadAction();
  EXPECT_EQ(ManagerSound::NarrationSource()->clip.ptr->Name(), praise[2]->Name());
}

TEST_F(HubTest, TheFirstPraiseMayBeAnyClip) {
  std::set<int> first;
  // Each seed gets a fresh hub that has played nothing. If such a hub took clip 0 as just played,
  // the set would hold only two indexes, not three.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Runtime::Restart();
    NewProcess();
    W().Create("ManagerSound")->AddComponent<ManagerSound>();
    hub = MakeHub();
    // Seeded after MakeHub, so random numbers drawn during start-up cannot shift the first pick.
    engine::Random::Seed(seed);
    hub->GreatAction();
    first.insert(hub->_prev);
  }
  EXPECT_EQ(first.size(), 3u);
}

TEST_F(HubTest, EndingALevelRecordsWinsSavesAndOpensTheFinishFlowOnTop) {
  hub = MakeHub();
  ProfileManager::Instance().CreateProfile(Profile::Character::Odrin);
  auto current = Main::CurrentProfile();
  auto& registry = ProfileManager::Instance();
  std::vector<engine::Component*> handed;
  int sub = Main::OnLevelEnded.Add([&](engine::Component* l) { handed.push_back(l); });

  struct Case {
    const char* name;
    bool victory;
    bool completedBefore;
    bool saves;
  };
  // The cases share one profile and their order matters: the loss leaves PENALTY locked, the first
  // win completes it, and the second win finds it completed yet must save again.
  for (Case c : {Case{"lost", false, false, false}, Case{"won", true, false, true},
                 Case{"won again", true, true, true}}) {
    auto* level = W().Create(std::string("Level ") + c.name)->AddComponent<FakeLevel>();
    level->Victory = c.victory;
    level->GameName = GameData::Games::PENALTY;
    ASSERT_EQ(registry.CheckIfGameCompleted(current, GameData::Games::PENALTY), c.completedBefore) << c.name;
    // Gives OnEndLevel a playing narration to stop.
    ManagerSound::PlayNarration(praise[0], false);
    // With the file gone, its presence afterwards shows that this very call saved.
    fs::remove(SaveFile());
    hub->OnEndLevel(level);
    EXPECT_EQ(fs::exists(SaveFile()), c.saves) << c.name;
    EXPECT_EQ(registry.CheckIfGameCompleted(current, GameData::Games::PENALTY), c.victory) << c.name;
    EXPECT_EQ(current->GetGameState(GameData::Games::PENALTY),
              c.victory ? GameData::GameState::COMPLETED : GameData::GameState::LOCKED)
        << c.name;
    EXPECT_FALSE(ManagerSound::NarrationSource()->IsPlaying()) << c.name << ": narration stopped";
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(handed.back(), level) << c.name;
    // Gives the finish scene time to load on top of the game.
    Frames(2);
    bool finishOnTop = false;
    for (auto& s : engine::SceneManager::LoadedScenes()) finishOnTop |= s.name == "FinishScreen";
    EXPECT_TRUE(finishOnTop) << c.name;
    EXPECT_NE(W().Find(std::string("Level ") + c.name), nullptr) << c.name << ": the game stays under it";
  }
  ASSERT_TRUE(fs::exists(SaveFile()));
  auto stored = Reread();
  ASSERT_TRUE(stored->Profiles);
  // Instance() is asked again because Reread unloaded the earlier registry; the state seen here
  // comes from the file.
  EXPECT_EQ(ProfileManager::Instance().GetProfile(Profile::Character::Odrin)->GetGameState(GameData::Games::PENALTY),
            GameData::GameState::COMPLETED);

  size_t before = handed.size();
  // A null level must not reach the listeners, so the count stays the same.
  hub->OnEndLevel(static_cast<FakeLevel*>(nullptr));
  EXPECT_EQ(handed.size(), before);
  // OnLevelEnded is static and the listener refers to the local list, so it must be removed before
  // the test returns.
  Main::OnLevelEnded.Remove(sub);
}

TEST_F(HubTest, LevelDoneMarksTheGameAndSaves) {
  hub = MakeHub();
  ProfileManager::Instance().CreateProfile(Profile::Character::Mina);
  // Removed so that only a write made by LevelDone can satisfy the check.
  fs::remove(SaveFile());
  hub->LevelDone(GameData::Games::SHOPPING);
  EXPECT_TRUE(fs::exists(SaveFile()));
  EXPECT_EQ(Main::CurrentProfile()->GetGameState(GameData::Games::SHOPPING), GameData::GameState::COMPLETED);
}

}  // namespace
