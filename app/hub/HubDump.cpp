/*
 * Registers two callbacks that describe the player's state as JSON. They read the shared
 * ManagerUser and ManagerScenes state when they are called, not at registration, so registering
 * before any profile is loaded is fine.
 */
#include "app/hub/HubDump.h"

#include <filesystem>

#include "app/scenes/ManagerScenes.h"
#include "platform/automation/Dump.h"
#include "playerdata/ManagerUser.h"

namespace {

// Enum values of the games go out as plain numbers, so reordering those enums changes the dump.
engine::Json ProfileJson(const Profiles::Profile& p) {
  engine::Json games = engine::Json::array();
  for (const auto& g : *p.Games)
    games.push_back({{"game", static_cast<int>(g.Game)}, {"state", static_cast<int>(g.State)}});
  return {{"character", std::string(Profiles::Profile::CharacterName(p.CharacterProfile))},
          {"language", p.Language()},
          {"created", p.Created},
          {"firstTime", p.FirstTime},
          {"muted", p.Muted},
          {"stars", p.Stars()},
          {"games", games}};
}

}  // namespace

void HubDump::Register() {
  engine::Dump::AddSection("profile", [] {
    const auto& p = ManagerUser::CurrentProfile;
    // Without a current profile the section is null.
    return p ? ProfileJson(*p) : engine::Json(nullptr);
  });
  engine::Dump::AddSection("save", [] {
    engine::Json out = engine::Json::object();
    // Without a user record these four keys are left out, while the file and scene keys remain.
    if (const auto& u = ManagerUser::UserInfo) {
      out["FirstTime"] = u->FirstTime;
      out["Advertisement"] = u->Advertisement;
      out["LastProfile"] = std::string(Profiles::Profile::CharacterName(u->LastProfile));
      out["Coins"] = u->Coins;
    }
    auto path = ManagerUser::SavePath();
    std::error_code ec;
    out["file"] = path ? path->string() : "";
    // -1 stands for no path or no file; the error_code overloads report failures without throwing.
    out["fileBytes"] = path && std::filesystem::exists(*path, ec) ? static_cast<long long>(std::filesystem::file_size(*path, ec)) : -1;
    out["activeScene"] = ManagerScenes::ActiveScene;
    return out;
  });
}
