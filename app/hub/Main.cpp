/*
 * Sets up the app's single persistent hub and routes profile changes and level results between the
 * player data, the sound and the scenes. Awake claims Instance, hands the player data a Hub
 * adapter, loads the user record and settles on a profile before the scene manager is initialised.
 * Later profile changes pass through the static SetCurrentProfile, which stores the profile in
 * ManagerUser and then tells the listeners. A finished game arrives in EndLevel, which saves a
 * win, announces the level and opens the finish screen.
 */
#include "app/hub/Main.h"

#include "app/scenes/ManagerScenes.h"
#include "app/scenes/Transition.h"
#include "app/sound/ManagerSound.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/ui/Text.h"
#include "playerdata/BuildSettings.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"

ENGINE_REGISTER_COMPONENT(Main)

namespace {
// Scene files name profile assets ("ForcedProfile"), so their loader must exist before any scene is read.
const bool kProfileLoaders = (Profiles::ProfileManager::RegisterLoaders(), true);

// Turns an index outside the list into null, so a character without an entry yields no asset
// instead of a bad read.
template <class T>
std::shared_ptr<T> At(const std::vector<engine::Asset<T>>& list, int i) {
  if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(i)].ptr;
}
}  // namespace

const std::string Main::GameName{BuildSettings::GameName};
const std::vector<std::string>& Main::Languages = BuildSettings::Languages();

// What the player data sees of the hub.
class Main::Hub : public ProfileHub {
 public:
  // The reference stays valid because the Main it points to owns this object through hub_.
  explicit Hub(Main& m) : main_(m) {}
  // The Main:: qualifier is essential: the bare name would find this override and call itself
  // without end.
  void SetCurrentProfile(std::shared_ptr<Profiles::Profile> p) override { Main::SetCurrentProfile(std::move(p)); }
  ProfileChange& CurrentProfileChanged() override { return main_.OnCurrentProfileChanged; }
  bool ForceCharacterProfile() const override { return main_.ForceCharacterProfile; }
  std::shared_ptr<Profiles::Profile> ForcedProfile() const override { return main_.ForcedProfile.ptr; }

 private:
  Main& main_;
};

void Main::Fields(engine::FieldList& f) {
  f.Add("ForceCharacterProfile", &Main::ForceCharacterProfile)
      .Add("ForcedProfile", &Main::ForcedProfile)
      .Add("CanvasController", &Main::CanvasController)
      .Add("HandTemplate", &Main::HandTemplate)
      .Add("WrongAnswer", &Main::WrongAnswer)
      .Add("ClickButtonMenu", &Main::ClickButtonMenu)
      .Add("_genericWellDone", &Main::_genericWellDone)
      .Add("_genericWrongDone", &Main::_genericWrongDone)
      .Add("_dataAssets", &Main::_dataAssets)
      .Add("_jarPlayerIcons", &Main::_jarPlayerIcons)
      .Add("_languageLabel", &Main::_languageLabel)
      .Add("WrongColor", &Main::WrongColor)
      .Add("WrongColorStart", &Main::WrongColorStart)
      .Add("_prev", &Main::_prev);
}

// Constructor and destructor are defined here because the header only declares Hub, and unique_ptr
// needs the complete type to destroy it.
Main::Main() : hub_(std::make_unique<Hub>(*this)) {}
Main::~Main() = default;

void Main::Awake() {
  if (CanvasController) CanvasController->SetActive(true);
  if (Instance && Instance.Get() != this) {
    // The first hub wins; later scenes may carry a copy for stand-alone authoring.
    engine::Destroy(object());
    return;
  }
  // Must come before any profile is chosen, since SetCurrentProfile raises its event through
  // Instance.
  Instance = this;
  engine::World::Get().KeepAlive(object());
  engine::Log::Info("---- " + GameName + " started ----");

  // Installed before the load, so that player data code can reach the hub from then on.
  ManagerUser::SetHub(hub_.get());
  UserInfo = ManagerUser::DataLoad();
  // On a first run the profiles are reset, and the flag is cleared and saved so that the next
  // start skips this step.
  if (UserInfo->FirstTime) {
    Profiles::ProfileManager::Instance().RestartProfiles();
    UserInfo->FirstTime = false;
    ManagerUser::DataSave();
  }
  ChooseCurrentProfile();
  // Changes the record in memory only; it comes after the first-run save and nothing here saves it
  // again.
  UserInfo->Advertisement = false;

  if (ProfilePtr current = CurrentProfile()) {
    // Only sets the flag; Start makes the actual MuteMusic call.
    if (current->Muted) ManagerSound::MusicMuted = true;
  } else {
    // Nothing to choose from: a fresh profile that is not one of the four and is not saved.
    auto fresh = std::make_shared<Profiles::Profile>();
    fresh->FirstTime = true;
    fresh->SetLanguage(std::string(BuildSettings::DefaultLanguage));
    SetCurrentProfile(fresh);
    fresh->SetLanguage(fresh->Language());  // so that language listeners hear it
  }
  // A profile exists by now: either one was chosen or the branch above has just stored a fresh
  // one.
  OnLanguageChange(CurrentProfile()->Language());
  ManagerScenes::Initialize();
  engine::Device::KeepScreenAwake(true);
  // Same colour with zero alpha, so a blend from here to an opaque WrongColor changes only the
  // opacity. This replaces any value set through the fields.
  WrongColorStart = {WrongColor.r, WrongColor.g, WrongColor.b, 0};
}

// Tries the forced profile first, then one that ManagerUser already holds, then the last one used.
// If none exists, the current profile stays null and Awake creates one.
void Main::ChooseCurrentProfile() {
  if (ForceCharacterProfile && ForcedProfile) {
    ManagerUser::CurrentProfile = ForcedProfile.ptr;
    SetCurrentProfile(ForcedProfile.ptr);
    engine::Log::Info("forced profile");
  } else if (ManagerUser::CurrentProfile) {
    // Stores the same profile again so that the change event is raised for it.
    SetCurrentProfile(ManagerUser::CurrentProfile);
  } else {
    auto& registry = Profiles::ProfileManager::Instance();
    // Tested before the lookup, so a LastProfile that the registry does not know selects nothing.
    if (registry.CheckProfileCharacterExists(UserInfo->LastProfile))
      SetCurrentProfile(registry.GetProfile(UserInfo->LastProfile));
  }
}

void Main::Start() {
  // Keeps a second copy of the hub from acting on the sound.
  if (Instance.Get() != this) return;
  if (ProfilePtr p = CurrentProfile(); p && p->Muted) ManagerSound::MuteMusic();
}

void Main::OnDestroy() {
  // The adapter dies with this object, so ManagerUser must not keep its pointer. Both tests are
  // needed so that a discarded copy does not unhook the live hub.
  if (Instance.Get() == this && ManagerUser::Hub() == hub_.get()) ManagerUser::SetHub(nullptr);
}

Main::ProfilePtr Main::CurrentProfile() { return ManagerUser::CurrentProfile; }

void Main::SetCurrentProfile(ProfilePtr profile) {
  // Stored before the event, so listeners that call CurrentProfile() already see the new one.
  // Without an Instance the profile is stored but nobody is told.
  ManagerUser::CurrentProfile = profile;
  if (Instance) Instance->OnCurrentProfileChanged.Invoke(profile);
}

void Main::GreatAction() {
  const int count = static_cast<int>(_genericWellDone.size());
  if (count == 0) return;
  // Range excludes its upper bound, so the index is valid. The loop below redraws until the clip
  // differs from the last one: with three clips and _prev 1, it ends on 0 or 2. The count > 1 test
  // stops a single clip from looping forever.
  int index = engine::Random::Range(0, count);
  while (count > 1 && index == _prev) index = engine::Random::Range(0, count);
  ManagerSound::PlayNarration(_genericWellDone[static_cast<size_t>(index)].ptr, true);
  _prev = index;
}

// Unlike GreatAction, this may pick the same clip twice in a row.
void Main::BadAction() {
  const int count = static_cast<int>(_genericWrongDone.size());
  if (count == 0) return;
  ManagerSound::PlayNarration(_genericWrongDone[static_cast<size_t>(engine::Random::Range(0, count))].ptr, true);
}

// Records the level on every call, without the completion check that EndLevel makes, and saves at
// once.
void Main::LevelDone(Profiles::GameData::Games gameName) {
  Profiles::ProfileManager::Instance().CompletedLevel(CurrentProfile(), gameName);
  ManagerUser::DataSave();
}

void Main::EndLevel(engine::Component* level, bool victory, Profiles::GameData::Games game) {
  if (!level) return;
  if (victory) {
    auto& registry = Profiles::ProfileManager::Instance();
    // A game that is already completed is not recorded again, though the save below still runs.
    // After a loss both are skipped, but the finish screen opens all the same.
    if (!registry.CheckIfGameCompleted(CurrentProfile(), game)) registry.CompletedLevel(CurrentProfile(), game);
    ManagerUser::DataSave();
  }
  ManagerSound::StopNarration();
  // Set before the event and the scene load, so that TakeEndedLevel has the level ready for
  // whoever asks next.
  _endedLevel = level;
  OnLevelEnded.Invoke(level);
  ManagerScenes::LoadSceneAdditive("FinishScreen");
}

// Derives the transparent start colour again, picking up any change to WrongColor since Awake.
void Main::StartLevelEvents() { WrongColorStart = {WrongColor.r, WrongColor.g, WrongColor.b, 0}; }

std::shared_ptr<engine::SkeletonData> Main::GetProfileDataAsset() const {
  ProfilePtr p = CurrentProfile();
  return p ? GetProfileDataAsset(p->CharacterProfile) : nullptr;
}

std::shared_ptr<engine::SkeletonData> Main::GetProfileDataAsset(Profiles::Profile::Character character) const {
  // The character's number is the index, so _dataAssets must follow the order of the Character
  // enum; _jarPlayerIcons is read the same way.
  return At(_dataAssets, static_cast<int>(character));
}

std::shared_ptr<engine::Sprite> Main::GetProfileJarIcon() const {
  ProfilePtr p = CurrentProfile();
  return p ? At(_jarPlayerIcons, static_cast<int>(p->CharacterProfile)) : nullptr;
}

// Updates the label only; the profile's language is not touched here.
void Main::OnLanguageChange(const std::string& code) {
  if (_languageLabel) _languageLabel->text = code;
}

void Main::OnClickBack() {
  // Narration and music are stopped first, so that neither call can cut off the click sound that
  // follows.
  ManagerSound::StopNarration();
  ManagerSound::StopMusic(false);
  ManagerSound::PlaySound(ClickButtonMenu.ptr, false);
  Transition::Load("MenuScene");
}

void Main::OnClickLanguage() { ManagerScenes::LoadSceneAdditive("Language"); }
