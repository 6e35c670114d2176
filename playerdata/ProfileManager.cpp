/*
 * Keeps the registry of profiles: a shared instance built from the assets on first use, searched
 * by character, with the operations that create, restore and reset profiles. Restoring loads the
 * assets afresh and lays the saved values over them; after that the profile objects are changed in
 * place. Creating or switching a profile continues into ManagerUser, which makes it current and
 * saves it, while the resets here call no save themselves.
 */
#include "playerdata/ProfileManager.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/asset/Assets.h"
#include "platform/log/Log.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileAsset.h"
#include "playerdata/ProfileSave.h"

namespace Profiles {

namespace {
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + file.string());
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
}  // namespace

void ProfileManager::RegisterLoaders() {
  engine::Assets::RegisterLoader<ProfileManager>(
      {".json"}, [](const std::filesystem::path& file, const std::string& path) {
        // Parsing only validates the registry file; the object returned is empty until Instance
        // calls LoadProfiles.
        ProfileAsset::ParseRegistry(ReadAll(file), path);
        return std::make_shared<ProfileManager>();
      });
  engine::Assets::RegisterLoader<Profile>({".json"}, [](const std::filesystem::path& file, const std::string& path) {
    return ProfileAsset::ParseProfile(ReadAll(file), path);
  });
}

ProfileManager& ProfileManager::Instance() {
  if (!_instance) {
    if (!engine::Assets::HasLoader<ProfileManager>() || !engine::Assets::HasLoader<Profile>()) RegisterLoaders();
    auto registry = engine::Assets::Load<ProfileManager>(_profileManagerPath, false);
    if (!registry) throw std::runtime_error("Could not find the Profile Manager.");
    // Assigned before LoadProfiles, so that code asking for Instance() during the load gets this
    // object instead of starting a second load.
    _instance = registry;
    _instance->LoadProfiles();
  }
  return *_instance;
}

// The next Instance() call loads everything again, so a reference obtained earlier must not be
// kept across this. Profiles still held by a shared pointer live on.
void ProfileManager::Unload() { _instance.reset(); }

int ProfileManager::CountCreated() const {
  int n = 0;
  for (auto& p : _profiles) n += p->Created ? 1 : 0;
  return n;
}

ProfileManager::ProfilePtr ProfileManager::GetProfile(Profile::Character character) const {
  for (auto& p : _profiles)
    if (p->CharacterProfile == character) return p;
  return nullptr;
}

int ProfileManager::GetProfileIndex(Profile::Character character) const {
  for (size_t i = 0; i < _profiles.size(); ++i)
    if (_profiles[i]->CharacterProfile == character) return static_cast<int>(i);
  return -1;
}

// Stricter than CheckProfileExists: the profile must be created, not just registered.
bool ProfileManager::CheckProfileCharacterExists(Profile::Character character) const {
  auto p = GetProfile(character);
  return p && p->Created;
}

// Compares by character, not by object, and a profile that is not created counts too.
bool ProfileManager::CheckProfileExists(const ProfilePtr& profile) const {
  return profile && GetProfile(profile->CharacterProfile) != nullptr;
}

bool ProfileManager::CheckIfGameCompleted(const ProfilePtr& profile, GameData::Games game) const {
  return CheckProfileExists(profile) && profile->CheckGameState(game, GameData::GameState::COMPLETED);
}

GameData::GameState ProfileManager::CheckGameState(const ProfilePtr& profile, GameData::Games game) const {
  // Throws where the neighbouring methods return false or do nothing, as no GameState value stands
  // for "no profile".
  if (!CheckProfileExists(profile)) throw std::invalid_argument("Sended profile is null or doesn't exists");
  return profile->GetGameState(game);
}

void ProfileManager::CompletedLevel(const ProfilePtr& profile, GameData::Games game) {
  if (CheckProfileExists(profile)) profile->CompletedGame(game);
}

std::vector<Profile::Character> ProfileManager::GetCreatedCharacters() const {
  std::vector<Profile::Character> out;
  for (auto& p : _profiles)
    if (p->Created) out.push_back(p->CharacterProfile);
  return out;
}

void ProfileManager::LoadProfiles() {
  _profiles.clear();
  for (const auto& path : engine::Assets::List(_profilesPath, {".json"})) {
    auto profile = engine::Assets::Load<Profile>(path);
    if (!profile) continue;  // the asset store has logged why
    if (CheckProfileCharacterExists(profile->CharacterProfile)) continue;
    _profiles.push_back(profile);
  }
  // Count and presence are both needed: four profiles with Pello twice pass the count, but one
  // character is then missing. A mismatch is only logged and the list is used as it is.
  bool onePerCharacter = _profiles.size() == Profile::NUMBER_OF_CHARACTERS;
  for (int c = 0; onePerCharacter && c < Profile::NUMBER_OF_CHARACTERS; ++c)
    onePerCharacter = GetProfile(static_cast<Profile::Character>(c)) != nullptr;
  if (!onePerCharacter)
    engine::Log::Error("The profile registry should hold one profile per character; it holds " +
                       std::to_string(_profiles.size()) + " from " + _profilesPath);
}

void ProfileManager::LoadProfileData(const std::vector<ProfileSave>& saves) {
  LoadProfiles();
  // Pairs by position, not by character, so the asset order must match the order at saving. With
  // three saves and four profiles, the fourth keeps its asset values; surplus saves are ignored.
  for (size_t i = 0; i < saves.size() && i < _profiles.size(); ++i) _profiles[i]->Clone(saves[i]);
}

void ProfileManager::LoadProfileData(Profile::Character character) {
  auto profile = GetProfile(character);
  ManagerUser::CurrentProfile = profile;
  ManagerUser::SetCurrentProfile(profile);
  // DataSave leaves LastProfile alone when there is no current profile, so for a character without
  // one this line is what records it.
  if (ManagerUser::UserInfo) ManagerUser::UserInfo->LastProfile = character;
  ManagerUser::DataSave();
}

void ProfileManager::CreateProfile(Profile::Character character) {
  int index = GetProfileIndex(character);
  if (index < 0) {
    engine::Log::Error("No profile for " + std::string(Profile::CharacterName(character)) + " to create");
    return;
  }
  auto profile = _profiles[static_cast<size_t>(index)];
  // Init does nothing for a character already created, so its stars and games survive a second
  // call; the profile still becomes current below. A new one starts with 0 stars and these three
  // games unlocked.
  profile->Init(character, 0, {GameData::Games::MARBLES, GameData::Games::GEOMETRIC_SHAPES, GameData::Games::DRAW_THE_WAY});
  ManagerUser::CurrentProfile = profile;
  ManagerUser::SetCurrentProfile(profile);
}

void ProfileManager::RestartProfile(Profile::Character character) {
  if (auto p = GetProfile(character)) p->Restart();
  engine::Log::Warning("RESTART ESPECIFIC PROFILE " + std::string(Profile::CharacterName(character)));
}

void ProfileManager::RestartProfiles() {
  // Has to run before the loop: it looks for Created flags, which Restart clears, and copies the
  // file while that still holds the old values.
  ManagerUser::KeepAsideBeforeReset();  // created profiles are never lost to a reset
  for (auto& p : _profiles) p->Restart();
  engine::Log::Warning("RESTART PROFILES");
}

}  // namespace Profiles
