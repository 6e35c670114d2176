/*
 * Builds the surroundings a level needs and takes them down again: a fresh data folder, a sound
 * manager, a flash overlay, and a hub with praise clips, skeletons and a wrong-answer sound. The
 * flash and the hub are filled in while their objects are inactive, so both find their fields set
 * when they are activated. Tests then choose a profile with UseProfile and register further clips
 * with Narration.
 */
#include "tests/gameframe/level/LevelFixture.h"

#include <unistd.h>

#include "app/scenes/Fade.h"
#include "app/sound/ManagerSound.h"
#include "platform/asset/Assets.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/storage/Storage.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "tests/platform/audio/AudioTestKit.h"
#include "tests/support/PlayerDataReset.h"

namespace fs = std::filesystem;

namespace level_test {

using testing_support::ForgetPlayerData;

void LevelFixture::SetUp() {
  EngineFixture::SetUp();
  dir = testing_support::FreshDataDir("pello-level");
  engine::Log::SetQuiet(true);
  ForgetPlayerData();
  engine::SceneManager::RegisterFolder("scenes");
  W().Create("ManagerSound")->AddComponent<ManagerSound>();

  fade = W().Create("Fade");
  fade->SetActive(false);
  auto* f = fade->AddComponent<Fade>();
  engine::Object* standard = W().Create("Standard", fade);
  f->_imageStandard = standard->AddComponent<engine::SpriteRenderer>();
  f->_imageAdditive = W().Create("Additive", fade)->AddComponent<engine::SpriteRenderer>();
  fade->SetActive(true);

  engine::Object* o = W().Create("Main");
  o->SetActive(false);
  hub = o->AddComponent<Main>();
  for (int i = 0; i < 3; ++i) {
    // The clips are praise_test_0 to praise_test_2. A test matches only the shared prefix, so it
    // holds whichever one is played.
    auto clip = Narration("praise_test_" + std::to_string(i));
    hub->_genericWellDone.emplace_back(clip, clip->Name());
  }
  for (const char* name : {"Pello", "Odrin", "Mina", "Bastel"}) {
    const std::string path = std::string("skeletons/") + name;
    hub->_dataAssets.emplace_back(engine::Assets::Load<engine::SkeletonData>(path), path);
  }
  wrong = audio_test::Level("wrong_test", 0.3f, 0.2f);
  hub->WrongAnswer = engine::Asset<engine::AudioClip>(wrong, "wrong_test");
  o->SetActive(true);
}

void LevelFixture::TearDown() {
  // The engine's teardown runs while the hub is still set and the folder still exists; both go
  // afterwards.
  EngineFixture::TearDown();
  ManagerUser::SetHub(nullptr);
  ForgetPlayerData();
  fs::remove_all(dir);
}

void LevelFixture::UseProfile(Profiles::Profile::Character character) {
  auto& registry = Profiles::ProfileManager::Instance();
  registry.CreateProfile(character);
  Main::SetCurrentProfile(registry.GetProfile(character));
}

std::shared_ptr<engine::AudioClip> LevelFixture::Narration(const std::string& name) {
  for (const std::string& lang : Main::Languages)
    engine::Assets::Put<engine::AudioClip>("Narrations/" + lang + "/" + name, audio_test::Level(name, 1.f, 0.1f));
  // This is a further clip, not one of those registered above. They share the name, which is what
  // the tests compare.
  return audio_test::Level(name, 1.f, 0.1f);
}

// The path does not depend on which profile is current.
fs::path LevelFixture::SaveFile() const { return dir / "Saves" / "UserInfo_Pello.binary"; }

}  // namespace level_test
