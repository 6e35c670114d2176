/*
 * Holds the changes a profile goes through: created by Init, filled from a save by Clone, updated
 * as games are unlocked and played, and emptied by Restart. Stars and language normally change
 * through setters that raise their events. The game methods all go through Find, so a game missing
 * from the list is ignored on writing and reads as a default.
 */
#include "playerdata/Profile.h"

#include <array>

#include "playerdata/ManagerUser.h"
#include "playerdata/ProfileManager.h"
#include "playerdata/ProfileSave.h"

namespace Profiles {

namespace {
constexpr std::array<std::string_view, Profile::NUMBER_OF_CHARACTERS> kNames = {"Pello", "Odrin", "Mina", "Bastel"};

// A new or reset profile speaks the language in use.
std::string CurrentLanguage(const std::string& fallback) {
  // The fallback is the calling profile's own language, used while no profile is current.
  return ManagerUser::CurrentProfile ? ManagerUser::CurrentProfile->Language() : fallback;
}
}  // namespace

void Profile::SetStars(int32_t stars) {
  _stars = stars;
  OnScoreChanged(stars);
}

void Profile::SetLanguage(const std::string& code) {
  _language = code;
  OnLanguageChanged(_language);
}

void Profile::Init(Character character, int32_t stars, const std::vector<GameData::Games>& unlockedGames) {
  if (ProfileManager::Instance().CheckProfileCharacterExists(character)) return;
  CharacterProfile = character;
  SetStars(stars);
  SetLanguage(CurrentLanguage(_language));
  // The list must be filled before unlocking, because UnlockGame changes existing entries and adds
  // none.
  FillGames();
  for (auto game : unlockedGames) UnlockGame(game);
  Created = true;
}

void Profile::Clone(const ProfileSave& save) {
  // Assigned directly, so OnScoreChanged is not raised here, while the language below goes through
  // its setter and does raise its event.
  _stars = save._stars;
  // The profile and the save then share one list, so a change to a game's state shows in both. A
  // null list becomes an empty one because Find dereferences Games unchecked.
  Games = save.Games ? save.Games : std::make_shared<GameList>();
  Created = save.Created;
  SetLanguage(save._language);
  FirstTime = save.FirstTime;
  Muted = save.Muted;
}

void Profile::FillGames() {
  auto games = std::make_shared<GameList>();
  games->reserve(GameData::NUMBER_OF_GAMES);
  for (int32_t g = 0; g < GameData::NUMBER_OF_GAMES; ++g)
    games->emplace_back(static_cast<GameData::Games>(g), GameData::GameState::LOCKED);
  // Installs a new list instead of refilling the old one, so a holder of the old list sees no
  // change.
  Games = std::move(games);
}

GameData* Profile::Find(GameData::Games game) {
  for (auto& g : *Games)
    if (g.Game == game) return &g;
  return nullptr;
}

const GameData* Profile::Find(GameData::Games game) const {
  for (auto& g : *Games)
    if (g.Game == game) return &g;
  return nullptr;
}

void Profile::UnlockGame(GameData::Games game) {
  if (auto* g = Find(game)) g->State = GameData::GameState::UNLOCKED;
}

void Profile::CompletedGame(GameData::Games game) {
  if (auto* g = Find(game)) g->State = GameData::GameState::COMPLETED;
}

bool Profile::CheckGameState(GameData::Games game, GameData::GameState state) const {
  const auto* g = Find(game);
  return g && g->State == state;
}

GameData::GameState Profile::GetGameState(GameData::Games game) const {
  const auto* g = Find(game);
  return g ? g->State : GameData::GameState::LOCKED;
}

int32_t Profile::GetLastLevelGamePlayed(GameData::Games game) const {
  const auto* g = Find(game);
  return g ? g->_lastLevelPlayed : 0;
}

void Profile::SetLastLevelGamePlayed(GameData::Games game) {
  if (auto* g = Find(game)) g->_lastLevelPlayed = (g->_lastLevelPlayed + 1) % GameData::MaxLevelsPlayed;
}

void Profile::Restart() {
  _stars = 0;
  // Empties the shared list in place, so whoever else holds it sees it empty too.
  Games->clear();
  Created = false;
  // When this profile is itself the current one, it keeps the language it has.
  SetLanguage(CurrentLanguage(_language));
  FirstTime = true;
  Muted = false;
}

std::string_view Profile::CharacterName(Character character) {
  auto v = static_cast<int32_t>(character);
  return IsCharacter(v) ? kNames[static_cast<size_t>(v)] : "?";
}

std::optional<Profile::Character> Profile::CharacterFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Character>(i);
  return std::nullopt;
}

}  // namespace Profiles
