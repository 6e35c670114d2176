// The two games' scenes in one process, for the faults that need a precise
// moment: a wolf blow landing on a machine the marble has just set off for,
// a spot drawn while its creature is still out; and the load errors of a
// scene whose lists are too short.
#include <gtest/gtest.h>

#include <string>

#include "app/anim/CodeAnimation.h"
#include "app/hub/Main.h"
#include "finish/NewFinishScreen.h"
#include "games/MarbleRace/CharacterMove.h"
#include "games/MarbleRace/Controller.h"
#include "games/MarbleRace/Machine.h"
#include "games/Tirachinas/Controller.h"
#include "games/Tirachinas/Enemy.h"
#include "games/Tirachinas/Spot.h"
#include "games/Tirachinas/Tirachinas.h"
#include "platform/asset/Assets.h"
#include "platform/core/Field.h"
#include "platform/core/World.h"
#include "platform/random/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/GameSceneFixture.h"

namespace {

// Plays single moments of the race and the slingshot that depend on exact timing, by writing the
// controllers' own fields between counted frames. The two scene tests share this fixture, whose
// fixed seed makes the random draws repeat from run to run; each loads its scene, lets three
// frames pass and only then reaches for the controller. The last two tests stand apart from it and
// set up what they need themselves: one parses small scene texts, the other builds a few bare
// objects.
struct RaceFaultsTest : testing_support::GameSceneFixture {
  void SetUp() override {
    GameSceneFixture::SetUp();
    UseProfile(Profiles::Profile::Character::Mina);
    engine::Random::Seed(11);
  }
};

TEST_F(RaceFaultsTest, AWolfBlowOnAMachineTheMarbleSetOffForIsCalledOff) {
  engine::SceneManager::Load("new_MarbleRace", engine::LoadSceneMode::Additive);
  Frames(3);
  auto* race = MarbleRace::Controller::Instance.Get();
  ASSERT_NE(race, nullptr);
  race->_rndBreakTime = 0.5f;
  race->InitGame();
  // Stops on the first frame that the wolf has a machine, so the flag below is set before his blow
  // lands. The limit of 600 frames turns a wolf who never comes into a failed assertion instead of
  // an endless loop.
  for (int i = 0; i < 600 && !race->_wolfMachine; ++i) Frames(1);
  MarbleRace::Machine* target = race->_wolfMachine.Get();
  ASSERT_NE(target, nullptr) << "the wolf did not come";
  EXPECT_TRUE(target->CanUse());
  // While he is still hitting it, the marble sets off towards it.
  target->Using = true;
  Seconds(5);
  EXPECT_TRUE(target->PerfectState) << "a machine that holds the marble is never broken";
  // A called-off visit has its own counter, so this 1 beside the two zeros below tells it apart
  // from a wolf who never struck at all.
  EXPECT_EQ(race->_breaksCalledOff, 1);
  EXPECT_EQ(race->_breaks, 0);
  EXPECT_EQ(race->_currentMachinesBroken, 0) << "the called-off visit does not count towards the marble's two";
  EXPECT_FALSE(race->_wolfExists);
}

TEST_F(RaceFaultsTest, ASpotWhoseCreatureIsOutKeepsIt) {
  engine::SceneManager::Load("Tirachinas", engine::LoadSceneMode::Additive);
  Frames(3);
  auto* game = Tirachinas::Tirachinas::controller.Get();
  ASSERT_NE(game, nullptr);
  Tirachinas::Spot* spot = game->spots1.front().Get();
  ASSERT_NE(spot, nullptr);
  spot->SpawnEnemy();
  // Held as a Ref because it tests false once its object is destroyed; a raw pointer would dangle
  // and prove nothing in the checks below.
  engine::Ref<Tirachinas::Enemy> first = spot->enemyInstance;
  ASSERT_TRUE(first);
  Seconds(0.6f);  // up and hittable
  first->Hit = true;
  spot->SpawnEnemy();  // drawn again
  Frames(2);
  EXPECT_TRUE(first) << "the creature was destroyed";
  EXPECT_EQ(spot->enemyInstance.Get(), first.Get());
  // With every spot of the near row busy, the pop-up routine skips that row.
  for (const auto& s : game->spots1)
    if (s && s->Free()) s->SpawnEnemy();
  // Read after the row is filled, so that only draws made from here on can raise it.
  int skipped = game->_skippedDraws;
  game->StartGame();
  Seconds(1.2f);
  EXPECT_GT(game->_skippedDraws, skipped);
  EXPECT_TRUE(first);
}

TEST(RaceSceneErrors, TooShortListsAreLoadErrorsNamingTheField) {
  engine::SceneFile::RegisterLoader();
  struct Case {
    const char* component;
    const char* fields;
    const char* field;
  };
  const Case cases[] = {
      {"MarbleRace::Controller", R"("_machineSteps": [])", "_machineSteps"},
      {"MarbleRace::Controller", R"("_characters": [])", "_characters"},
      {"Tirachinas::Controller", R"("spots2": [])", "spots2"},
      {"Tirachinas::Spot", R"("enemyOptions": [])", "enemyOptions"},
      {"Tirachinas::Spot", R"("spotPositions": [])", "spotPositions"},
  };
  for (const Case& c : cases) {
    // The first row becomes {"objects": [{"name": "Game", "components": [{"type":
    // "MarbleRace::Controller", "_machineSteps": []}]}]}.
    std::string text = std::string(R"({"objects": [{"name": "Game", "components": [{"type": ")") + c.component +
                       "\", " + c.fields + "}]}]}";
    try {
      engine::SceneFile::Parse(text, "scenes/Short.json");
      // Reached only when Parse accepts the short list; it records the failure without leaving the
      // loop, so the remaining rows still run.
      ADD_FAILURE() << c.component << "." << c.field << " loaded";
    } catch (const engine::LoadError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find("scenes/Short.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.field), std::string::npos) << what;
    }
  }
}

TEST(CodeAnimationLocalTarget, AWorldPointIsGivenInTheParentsSpace) {
  engine::Runtime::Restart();
  engine::Object* parent = engine::World::Get().Create("Parent");
  parent->SetLocalPosition(engine::Vec3(2, 1, 0));
  parent->SetLocalScale(2.f);
  engine::Object* child = engine::World::Get().Create("Child");
  child->SetParent(parent, false);
  // Parent offset first, then scale: (4 - 2) / 2 = 1 and (3 - 1) / 2 = 1. Leaving out the scale
  // would give 2 and 2.
  engine::Vec3 local = CodeAnimation::LocalTarget(child, engine::Vec3(4, 3, 0));
  EXPECT_FLOAT_EQ(local.x, 1);
  EXPECT_FLOAT_EQ(local.y, 1);
  // The way back: 2 + 1 * 2 = 4 and 1 + 1 * 2 = 3, the world point asked for.
  child->SetLocalPosition(local);
  EXPECT_FLOAT_EQ(child->Position().x, 4);
  EXPECT_FLOAT_EQ(child->Position().y, 3);
  engine::Object* root = engine::World::Get().Create("Root");
  EXPECT_FLOAT_EQ(CodeAnimation::LocalTarget(root, engine::Vec3(4, 3, 0)).x, 4) << "without a parent: the world";
  engine::Runtime::Restart();
}

}  // namespace
