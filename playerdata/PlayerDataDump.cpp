/*
 * Turns the live profile and the saved user record into JSON and registers both as dump sections.
 * CurrentProfile reads the profile in memory, while SaveData reads and decodes the save file
 * afresh and leaves ManagerUser's record untouched. Both list their games through the same helper,
 * so the two sections can be compared entry by entry.
 */
#include "playerdata/PlayerDataDump.h"

#include "platform/automation/Dump.h"
#include "platform/storage/Storage.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/UserGraph.h"
#include "playerdata/nrbf/Reader.h"

namespace {
engine::Json Games(const Profiles::GameList& games) {
  engine::Json out = engine::Json::array();
  for (const auto& g : games)
    out.push_back({{"Game", Profiles::GameData::GameName(g.Game)},
                   {"State", Profiles::GameData::StateName(g.State)},
                   {"_lastLevelPlayed", g._lastLevelPlayed}});
  return out;
}

// The initializer of this constant does the registering, during static initialization. The lambdas
// look up the profile or file only when they are called, so they show the state at that moment.
const bool kRegistered = [] {
  engine::Dump::AddSection("currentProfile", [] { return PlayerDataDump::CurrentProfile(); });
  engine::Dump::AddSection("saveData", [] { return PlayerDataDump::SaveData(); });
  return true;
}();
}  // namespace

engine::Json PlayerDataDump::ProfileJson(const Profiles::Profile& p) {
  return {{"CharacterProfile", Profiles::Profile::CharacterName(p.CharacterProfile)},
          {"_stars", p.Stars()},
          {"Created", p.Created},
          {"_language", p.Language()},
          {"FirstTime", p.FirstTime},
          {"Muted", p.Muted},
          {"Games", Games(*p.Games)}};
}

engine::Json PlayerDataDump::UserJson(const User& user) {
  engine::Json j = {{"FirstTime", user.FirstTime},
                    {"Advertisement", user.Advertisement},
                    {"LastProfile", Profiles::Profile::CharacterName(user.LastProfile)},
                    {"Coins", user.Coins}};
  // A record without a profile list gives null, which stays distinct from the empty array of a
  // list with no entries.
  if (!user.Profiles) {
    j["Profiles"] = nullptr;
    return j;
  }
  // Saved profiles show their character as a number, where ProfileJson shows a name: Mina appears
  // as 2 here.
  engine::Json list = engine::Json::array();
  for (const auto& s : *user.Profiles)
    list.push_back({{"CharacterProfile", static_cast<int32_t>(s.CharacterProfile)},
                    {"_stars", s._stars},
                    {"Created", s.Created},
                    {"_language", s._language},
                    {"FirstTime", s.FirstTime},
                    {"Muted", s.Muted},
                    {"Games", Games(*s.Games)}});
  j["Profiles"] = list;
  return j;
}

engine::Json PlayerDataDump::CurrentProfile() {
  return ManagerUser::CurrentProfile ? ProfileJson(*ManagerUser::CurrentProfile) : engine::Json();
}

engine::Json PlayerDataDump::SaveData() {
  auto file = ManagerUser::SavePath();
  // No path or no file content gives null; content that fails to decode gives an "error" text
  // instead.
  if (!file) return nullptr;
  auto bytes = engine::Storage::ReadFile(*file);
  if (!bytes) return nullptr;
  auto graph = Nrbf::Reader::Read(*bytes);
  if (!graph.Ok()) return {{"error", graph.Failure().ToString()}};
  std::string why;
  auto user = UserGraph::FromGraph(graph.Get(), why);
  if (!user) return {{"error", why}};
  return UserJson(*user);
}
