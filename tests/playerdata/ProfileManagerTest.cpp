// The registry and the profiles: loading from the assets, creating, resetting and progress.
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "platform/asset/Assets.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "tests/playerdata/PlayerDataFixture.h"

namespace fs = std::filesystem;
using Profiles::GameData;
using Profiles::Profile;
using Profiles::ProfileManager;
using Games = GameData::Games;
using State = GameData::GameState;
using Character = Profile::Character;

namespace {

// Tests against the app's own four profile assets, with the fixture's hub connected.
class ProfileManagerTest : public playerdata_test::PlayerDataFixture {
 protected:
  // Loads the registry on first use, and again after NewProcess() has unloaded it.
  ProfileManager& R() { return ProfileManager::Instance(); }
};

TEST_F(ProfileManagerTest, LoadsTheFourProfileAssetsInCharacterOrderNotCreated) {
  ASSERT_EQ(R().Count(), 4);
  EXPECT_EQ(R().CountCreated(), 0);
  for (int i = 0; i < 4; ++i) {
    const auto& p = R().GetProfiles()[static_cast<size_t>(i)];
    EXPECT_EQ(static_cast<int>(p->CharacterProfile), i);
    // Holds because there is one asset per character and they load in character order; index and
    // character value then agree.
    EXPECT_EQ(R().GetProfileIndex(p->CharacterProfile), i);
    EXPECT_FALSE(p->Created);
    EXPECT_EQ(p->Stars(), 0);
    EXPECT_EQ(p->Language(), "en");
    EXPECT_TRUE(p->FirstTime);
    EXPECT_FALSE(p->Muted);
    EXPECT_TRUE(p->Games->empty());
  }
  // Not created, yet there.
  EXPECT_NE(R().GetProfile(Character::Mina), nullptr);
  // Existence here means created: the profile object is in the registry, but the answer is still
  // false.
  EXPECT_FALSE(R().CheckProfileCharacterExists(Character::Mina));
  EXPECT_TRUE(R().GetCreatedCharacters().empty());
}

TEST_F(ProfileManagerTest, CreateProfileOpensThreeGamesInheritsTheLanguageAndBecomesCurrent) {
  ManagerUser::DataLoad();
  // Set on the profile in use before Mina is created, as this is where a new profile takes its
  // language from. "ko" differs from the "en" her asset gives.
  ManagerUser::CurrentProfile->SetLanguage("ko");
  std::vector<std::string> languages;
  auto mina = R().GetProfile(Character::Mina);
  // Listening before the creation shows that the inherited language is assigned in a way that
  // raises the event, and exactly once.
  mina->OnLanguageChanged.Add([&](const std::string& code) { languages.push_back(code); });

  R().CreateProfile(Character::Mina);

  // The pointer was taken before the creation, so this also shows that the registry's object is
  // changed in place and not replaced.
  EXPECT_EQ(ManagerUser::CurrentProfile, mina);
  EXPECT_TRUE(mina->Created);
  EXPECT_EQ(mina->Language(), "ko");
  EXPECT_EQ(languages, std::vector<std::string>{"ko"});
  ASSERT_EQ(mina->Games->size(), 12u);
  for (int g = 0; g < 12; ++g) {
    auto game = static_cast<Games>(g);
    // Each game sits at the index equal to its value, which lets other tests reach an entry by
    // number.
    EXPECT_EQ((*mina->Games)[static_cast<size_t>(g)].Game, game);
    bool open = game == Games::MARBLES || game == Games::GEOMETRIC_SHAPES || game == Games::DRAW_THE_WAY;
    EXPECT_EQ(mina->GetGameState(game), open ? State::UNLOCKED : State::LOCKED) << GameData::GameName(game);
  }
  EXPECT_EQ(R().GetCreatedCharacters(), std::vector<Character>{Character::Mina});
  // Becoming current went through the hub's event, which stored and saved the last profile.
  EXPECT_EQ(ManagerUser::UserInfo->LastProfile, Character::Mina);
  EXPECT_EQ(ReadSave().LastProfile, Character::Mina);
}

TEST_F(ProfileManagerTest, CreatingAnAlreadyCreatedProfileChangesNothingButMakesItCurrent) {
  ManagerUser::DataLoad();
  R().CreateProfile(Character::Odrin);
  auto odrin = R().GetProfile(Character::Odrin);
  odrin->CompletedGame(Games::PENALTY);
  odrin->SetStars(5);
  // Moves the current profile away from Odrin, so that the switch back to him can be seen.
  R().CreateProfile(Character::Bastel);
  ASSERT_EQ(ManagerUser::CurrentProfile->CharacterProfile, Character::Bastel);

  R().CreateProfile(Character::Odrin);
  EXPECT_EQ(ManagerUser::CurrentProfile, odrin);
  // Filling the game list again would have put PENALTY back to LOCKED, as it is not one of the
  // three open games.
  EXPECT_EQ(odrin->GetGameState(Games::PENALTY), State::COMPLETED);
  EXPECT_EQ(odrin->Stars(), 5);
  EXPECT_EQ(ManagerUser::UserInfo->LastProfile, Character::Odrin);
}

TEST_F(ProfileManagerTest, RestartingLeavesNoCreatedProfileNoBalanceAndTheCurrentLanguage) {
  ManagerUser::DataLoad();
  // Mina is created last and stays current, so the "de" set below goes to her, not to Pello.
  for (auto c : {Character::Pello, Character::Mina}) R().CreateProfile(c);
  R().GetProfile(Character::Pello)->SetStars(30);
  R().GetProfile(Character::Pello)->Muted = true;
  R().GetProfile(Character::Odrin)->SetLanguage("fr");
  ManagerUser::CurrentProfile->SetLanguage("de");

  // Resets Pello alone: Mina stays created, which is why the count afterwards is 1.
  R().RestartProfile(Character::Pello);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "RESTART ESPECIFIC PROFILE Pello"));
  auto pello = R().GetProfile(Character::Pello);
  EXPECT_FALSE(pello->Created);
  EXPECT_EQ(pello->Stars(), 0);
  EXPECT_TRUE(pello->Games->empty());
  EXPECT_FALSE(pello->Muted);
  EXPECT_EQ(R().CountCreated(), 1);

  R().RestartProfiles();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "RESTART PROFILES"));
  EXPECT_EQ(R().CountCreated(), 0);
  for (const auto& p : R().GetProfiles()) {
    EXPECT_EQ(p->Stars(), 0);
    // The language of the current profile is given to them all, so Odrin's own "fr" is replaced
    // too.
    EXPECT_EQ(p->Language(), "de");
    EXPECT_TRUE(p->FirstTime);
    EXPECT_TRUE(p->Games->empty());
  }
}

TEST_F(ProfileManagerTest, ProgressQuestions) {
  ManagerUser::DataLoad();
  R().CreateProfile(Character::Pello);
  auto pello = R().GetProfile(Character::Pello);
  auto odrin = R().GetProfile(Character::Odrin);  // not created

  EXPECT_FALSE(R().CheckIfGameCompleted(pello, Games::MARBLES));  // unlocked, not completed
  EXPECT_FALSE(R().CheckIfGameCompleted(odrin, Games::MARBLES));
  R().CompletedLevel(pello, Games::MARBLES);
  // Odrin's game list is empty, so this call has no entry to change and must pass without an
  // error.
  R().CompletedLevel(odrin, Games::MARBLES);  // no games to mark
  EXPECT_TRUE(R().CheckIfGameCompleted(pello, Games::MARBLES));
  EXPECT_FALSE(R().CheckIfGameCompleted(odrin, Games::MARBLES));
  EXPECT_EQ(R().CheckGameState(pello, Games::MARBLES), State::COMPLETED);
  EXPECT_EQ(R().CheckGameState(pello, Games::PACMAN), State::LOCKED);
  // For a game missing from the list the registry answers LOCKED, while the profile's own
  // CheckGameState() below says false even when asked about LOCKED, because it finds no entry to
  // compare.
  EXPECT_EQ(R().CheckGameState(odrin, Games::PACMAN), State::LOCKED);
  EXPECT_TRUE(pello->CheckGameState(Games::SHOPPING, State::LOCKED));
  EXPECT_FALSE(odrin->CheckGameState(Games::SHOPPING, State::LOCKED));  // not in its list

  pello->UnlockGame(Games::PACMAN);
  EXPECT_EQ(pello->GetGameState(Games::PACMAN), State::UNLOCKED);

  // A profile that is not one of the registry's: a fresh default profile in another character
  // slot than any asset holds.
  auto stranger = std::make_shared<Profile>(static_cast<Character>(7));
  // Gives the stranger a full game list, so there is a MARBLES entry that CompletedLevel() could
  // mark. It stays LOCKED because the profile is not in the registry.
  stranger->FillGames();
  EXPECT_FALSE(R().CheckProfileExists(stranger));
  EXPECT_FALSE(R().CheckProfileExists(nullptr));
  EXPECT_FALSE(R().CheckIfGameCompleted(stranger, Games::MARBLES));
  R().CompletedLevel(stranger, Games::MARBLES);
  EXPECT_EQ(stranger->GetGameState(Games::MARBLES), State::LOCKED);
  // CheckIfGameCompleted() and CompletedLevel() take an unknown profile quietly, but asking for a
  // game's state throws, for a stranger and for null alike.
  for (const auto& p : {stranger, std::shared_ptr<Profile>()}) {
    try {
      R().CheckGameState(p, Games::MARBLES);
      // Reached when nothing was thrown, which would otherwise let the test pass unnoticed.
      ADD_FAILURE() << "no error for a profile outside the registry";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Sended profile is null or doesn't exists");
    }
  }
}

TEST_F(ProfileManagerTest, LevelRotationWrapsAtTwenty) {
  ManagerUser::DataLoad();
  R().CreateProfile(Character::Pello);
  auto p = ManagerUser::CurrentProfile;
  // The level goes up by one and wraps at 20: 18 becomes 19, and 19 becomes 0, not 20.
  struct Case { int before, after; } cases[] = {{0, 1}, {18, 19}, {19, 0}};
  for (auto c : cases) {
    (*p->Games)[6]._lastLevelPlayed = c.before;
    p->SetLastLevelGamePlayed(Games::DRAW_THE_WAY);
    EXPECT_EQ(p->GetLastLevelGamePlayed(Games::DRAW_THE_WAY), c.after) << "from " << c.before;
  }
  // Entry 6 is DRAW_THE_WAY. The last case left it at 0, and LastDrawLevel() reads that same
  // value.
  EXPECT_EQ((*p->Games)[6].LastDrawLevel(), 0);
}

TEST_F(ProfileManagerTest, AssigningStarsAndLanguageRaisesTheEvents) {
  // A profile outside the registry is enough here, as the events belong to the profile itself.
  Profile p(Character::Mina);
  std::vector<int> stars;
  std::vector<std::string> codes;
  p.OnScoreChanged.Add([&](int s) { stars.push_back(s); });
  p.OnLanguageChanged.Add([&](const std::string& c) { codes.push_back(c); });
  p.SetStars(3);
  // The same value again: the event is raised by the assignment, not by a change, so listeners get
  // 3 twice.
  p.SetStars(3);
  p.SetLanguage("fa");
  EXPECT_EQ(stars, (std::vector<int>{3, 3}));
  EXPECT_EQ(codes, std::vector<std::string>{"fa"});
  EXPECT_EQ(p.Stars(), 3);
  EXPECT_EQ(p.Language(), "fa");
}

TEST_F(ProfileManagerTest, MakingACharacterCurrentStoresAndSavesIt) {
  ManagerUser::DataLoad();
  int raised = 0;
  // Added after the load, so it counts just the change made below.
  hub_.changed.Add([&](std::shared_ptr<Profile>) { ++raised; });
  // Bastel has not been created, and that is no obstacle: a profile can be made current without
  // it.
  R().LoadProfileData(Character::Bastel);
  EXPECT_EQ(ManagerUser::CurrentProfile, R().GetProfile(Character::Bastel));
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(ReadSave().LastProfile, Character::Bastel);
}

// A registry folder of our own, to see the load rules and the refusals.
class ProfileAssetsTest : public playerdata_test::PlayerDataFixture {
 protected:
  // The base runs first, because it creates dir_ and unloads the registry; the next Instance()
  // call then reads from the folder set up here. The former roots are kept for TearDown().
  void SetUp() override {
    PlayerDataFixture::SetUp();
    saved_ = engine::Assets::Roots();
    root_ = dir_ / "assets";
    fs::create_directories(root_ / "Profiles" / "Data");
    engine::Assets::SetRoots({root_});
  }
  void TearDown() override {
    // The roots are shared by the whole process, so they are put back before the base deletes the
    // folder they point to.
    engine::Assets::SetRoots(saved_);
    PlayerDataFixture::TearDown();
  }
  // Writes a file below the root, replacing an earlier one. Its folder must exist already, as the
  // stream does not create it.
  void Put(const std::string& path, const std::string& text) {
    std::ofstream(root_ / path) << text;
  }
  // The smallest registry asset that loads. Without it, Instance() throws, as the next test shows.
  void Registry() { Put("Profiles/ProfileManager.json", R"({ "type": "Profiles.ProfileManager" })"); }

  std::vector<fs::path> saved_;
  fs::path root_;
};

TEST_F(ProfileAssetsTest, AMissingRegistryIsAnError) {
  try {
    // The root has the folders but no registry file, since Registry() was not called.
    ProfileManager::Instance();
    ADD_FAILURE() << "no error without the registry";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Could not find the Profile Manager.");
  }
}

TEST_F(ProfileAssetsTest, ASecondCreatedProfileOfACharacterIsSkippedInLoadOrder) {
  Registry();
  // Marked as created, unlike the other three files. The values below also show that stars,
  // language and games are taken from the asset.
  Put("Profiles/Data/a.json", R"({ "type": "Profiles.Profile", "CharacterProfile": "Mina", "Created": true,
        "_stars": 4, "_language": "it", "Games": [ { "Game": "PENALTY", "State": "COMPLETED", "_lastLevelPlayed": 3 } ] })");
  Put("Profiles/Data/b.json", R"({ "type": "Profiles.Profile", "CharacterProfile": "Mina" })");
  Put("Profiles/Data/c.json", R"({ "type": "Profiles.Profile", "CharacterProfile": "Odrin" })");
  Put("Profiles/Data/d.json", R"({ "type": "Profiles.Profile", "CharacterProfile": "Odrin" })");
  auto& r = ProfileManager::Instance();
  // File b is dropped because a has already given a created Mina. Neither Odrin is created, so c
  // and d both stay, which makes 3.
  ASSERT_EQ(r.Count(), 3);  // a, c, d: only a created Mina keeps the second one out
  auto mina = r.GetProfiles()[0];
  EXPECT_EQ(mina->Stars(), 4);
  EXPECT_EQ(mina->Language(), "it");
  EXPECT_EQ(mina->GetGameState(Games::PENALTY), State::COMPLETED);
  EXPECT_EQ(mina->GetLastLevelGamePlayed(Games::PENALTY), 3);
  // With two Odrins in the list the first match wins: c, right after a.
  EXPECT_EQ(r.GetProfileIndex(Character::Odrin), 1);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "one profile per character"));
}

TEST_F(ProfileAssetsTest, BrokenProfileFilesAreRefusedWithTheirPath) {
  Registry();
  // Each text has a single thing wrong with it, so the message can be tied to that fault. The last
  // one shows the level range from the other side: 20 is refused, as levels go from 0 to 19.
  struct Case { const char* text; const char* message; } cases[] = {
      {R"(not json)", "not a JSON object"},
      {R"({ "type": "Profiles.ProfileManager", "CharacterProfile": "Mina" })", "\"type\" must be"},
      {R"({ "type": "Profiles.Profile" })", "\"CharacterProfile\" is missing"},
      {R"({ "type": "Profiles.Profile", "CharacterProfile": "Wolf" })", "unknown character \"Wolf\""},
      {R"({ "type": "Profiles.Profile", "CharacterProfile": "Mina", "_language": "../x" })", "is not one of the language codes"},
      {R"({ "type": "Profiles.Profile", "CharacterProfile": "Mina", "Muted": 1 })", "\"Muted\" must be true or false"},
      {R"({ "type": "Profiles.Profile", "CharacterProfile": "Mina", "Stars": 1 })", "unknown key \"Stars\""},
      {R"({ "type": "Profiles.Profile", "CharacterProfile": "Mina", "Games": [ { "Game": "CHESS" } ] })", "unknown game \"CHESS\""},
      {R"({ "type": "Profiles.Profile", "CharacterProfile": "Mina", "Games": [ { "Game": "PACMAN", "_lastLevelPlayed": 20 } ] })", "must be 0 to 19"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Put("Profiles/Data/bad.json", c.text);
    // The same path is rewritten on each pass, so the registry and the asset cache must be dropped
    // or the previous text could be used again.
    NewProcess();
    log_.Clear();
    // A broken profile is left out and logged; the registry itself still loads, with no profiles
    // in it.
    EXPECT_EQ(ProfileManager::Instance().Count(), 0);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Profiles/Data/bad.json"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, c.message));
  }
}

}  // namespace
