/*
 * Loads, holds and writes the user record. Loading decodes the save file into a User, hands its
 * profiles to the registry and picks the current one; saving goes the other way, copying the
 * registry's live profiles into the record, encoding it and replacing the file. Both share the
 * bytes last read or written, which lets a save with nothing new skip the disk. A profile change
 * reaches the file through the hub's event or, without a hub, directly; DataLoad makes that
 * subscription, so SetHub has to come before it.
 */
#include "playerdata/ManagerUser.h"

#include <array>
#include <cctype>
#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "playerdata/BuildSettings.h"
#include "playerdata/ProfileHub.h"
#include "playerdata/ProfileManager.h"
#include "playerdata/UserGraph.h"
#include "playerdata/nrbf/Limits.h"
#include "playerdata/nrbf/Reader.h"
#include "playerdata/nrbf/Writer.h"

namespace fs = std::filesystem;
using Profiles::Profile;
using Profiles::ProfileManager;

namespace {

// Spanish-speaking cultures of the Americas, which hear Latin-American Spanish.
constexpr std::array<std::string_view, 19> kLatinAmericanCultures = {
    "es-HN", "es-BO", "es-GT", "es-PR", "es-UY", "es-MX", "es-PY", "es-US", "es-PE", "es-SV",
    "es-PA", "es-CR", "es-CL", "es-DO", "es-CO", "es-EC", "es-NI", "es-VE", "es-AR"};

// Normalises both codes, then maps them to one of the ten profile languages. "ES" with "es_mx"
// becomes "es" and "es-MX", which is in the list above, so the result is "la"; "es-ES" is not in
// it and gives "es".
std::string LanguageFor(std::string language, std::string culture) {
  // "ES" and "es-mx" from a command line mean "es" and "es-MX".
  for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t dash = culture.find_first_of("-_");
  // Without a separator `dash` is npos, so every character counts as before it and is lower-cased:
  // "GL" becomes "gl", which the culture test further down accepts.
  for (size_t i = 0; i < culture.size(); ++i)
    culture[i] = i == dash ? '-'
                 : static_cast<char>(i < dash ? std::tolower(static_cast<unsigned char>(culture[i]))
                                              : std::toupper(static_cast<unsigned char>(culture[i])));
  if (language == "en" || language == "fr" || language == "de" || language == "it" || language == "pt" ||
      language == "ru" || language == "ko" || language == "fa")
    return language;
  if (language == "es") {
    for (auto c : kLatinAmericanCultures)
      if (culture == c) return "la";
    return "es";
  }
  if (language == "eu" || language == "ca") return "es";  // Basque, Catalan
  if (culture == "gl" || culture == "gl-ES") return "es";
  return "en";
}

// Why the file at `file` cannot be used, or empty when `out` holds its record.
std::string ReadRecord(const fs::path& file, User& out, std::vector<unsigned char>& raw) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return "it is not a regular file";
  auto size = fs::file_size(file, ec);
  if (ec) return "its size cannot be read: " + ec.message();
  // Checked before reading, so an oversized file is never pulled into memory.
  if (size > Nrbf::Limits::kMaxStreamBytes) return "it is " + std::to_string(size) + " bytes long, more than a save file can be";
  std::string why;
  auto bytes = engine::Storage::ReadFileNoFollow(file, &why);
  if (!bytes) return "it cannot be read: " + why;
  size_t trailing = 0;
  auto graph = Nrbf::Reader::Read(*bytes, &trailing);
  if (!graph.Ok()) return graph.Failure().ToString();
  if (trailing > 0)
    engine::Log::Warning("The save file has " + std::to_string(trailing) + " bytes after its end record; they are ignored");
  auto user = UserGraph::FromGraph(graph.Get(), why);
  if (!user) return why;
  // LoadProfileData restores no more entries than the registry has, and the next save would write
  // only the registry's, so surplus profiles would be lost; the file is refused instead.
  if (user->Profiles && static_cast<int>(user->Profiles->size()) > ProfileManager::Instance().Count())
    return "it holds " + std::to_string(user->Profiles->size()) + " profiles, more than the app has";
  // The outputs are assigned only here, after the last check, so a refused file leaves both as the
  // caller passed them.
  out = std::move(*user);
  raw = std::move(*bytes);
  return {};
}

// Local time to the second. Two calls within one second give the same text, which is why the
// callers add a number when the name is taken.
std::string TimeStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

std::string ManagerUser::FileName() { return "UserInfo_" + std::string(BuildSettings::GameName) + ".binary"; }

std::optional<fs::path> ManagerUser::SaveFolder() { return engine::Storage::PathFor("Saves"); }

std::optional<fs::path> ManagerUser::SavePath() { return engine::Storage::PathFor("Saves/" + FileName()); }

void ManagerUser::SetHub(ProfileHub* hub) { _hub = hub; }

void ManagerUser::SetCurrentProfile(const std::shared_ptr<Profile>& profile) {
  if (_hub) {
    _hub->SetCurrentProfile(profile);
  } else {
    // Has to come before ChangeLastProfile: the DataSave at its end takes LastProfile from
    // CurrentProfile, so the other order would store the previous character.
    CurrentProfile = profile;
    ChangeLastProfile(profile);
  }
}

std::shared_ptr<User> ManagerUser::DataLoad() {
  UserInfo = std::make_shared<User>();
  auto folder = SaveFolder();
  auto file = SavePath();
  std::error_code ec;
  if (folder) {
    fs::create_directories(*folder, ec);
    if (ec) engine::Log::Error("Could not create the save folder " + folder->string() + ": " + ec.message());
    RemoveLeftovers(*folder);
  }
  auto& registry = ProfileManager::Instance();
  // Looks at the entry itself without following a link, so a dangling link counts as existing;
  // ReadRecord then refuses it and it is moved aside.
  bool exists = file && fs::exists(fs::symlink_status(*file, ec));
  bool loaded = false;
  // Bytes remembered from an earlier load must not make the DataSave below skip its write.
  _written.clear();
  if (exists) {
    User record;
    std::vector<unsigned char> raw;
    std::string why = ReadRecord(*file, record, raw);
    if (why.empty()) {
      *UserInfo = std::move(record);
      loaded = true;
      // With the raw bytes kept, a first save that encodes to the same bytes writes nothing.
      _written = std::move(raw);
    } else {
      engine::Log::Warning("The save file " + file->string() + " cannot be read (" + why + "); starting a new record");
      MoveAside(*file);
    }
  }
  if (loaded) {
    if (UserInfo->Profiles) registry.LoadProfileData(*UserInfo->Profiles);
    else registry.LoadProfiles();
    CurrentProfile = registry.GetProfile(UserInfo->LastProfile);
    // The language the family chose stays; the device's is only a first guess.
    if (CurrentProfile && !BuildSettings::IsLanguage(CurrentProfile->Language()))
      CurrentProfile->SetLanguage(GetUserLanguage());
  } else {
    // A new record has no language chosen by the family, so the device's is taken, and the record
    // is saved at once.
    CurrentProfile = registry.GetProfile(UserInfo->LastProfile);
    if (CurrentProfile) CurrentProfile->SetLanguage(GetUserLanguage());
    DataSave();
  }
  if (_hub) {
    auto& changed = _hub->CurrentProfileChanged();
    // Removing before adding keeps a repeated DataLoad from subscribing twice, which would run
    // ChangeLastProfile twice per switch. The address of the static member is the key both calls
    // share.
    changed.RemoveAll(&_hub);
    changed.Add([](std::shared_ptr<Profile> p) { ChangeLastProfile(p); }, &_hub);
    if (_hub->ForceCharacterProfile()) {
      engine::Log::Info("get forced profile");
      if (auto forced = _hub->ForcedProfile()) CurrentProfile = registry.GetProfile(forced->CharacterProfile);
    }
  }
  return UserInfo;
}

bool ManagerUser::DataSave() {
  if (!UserInfo) UserInfo = std::make_shared<User>();
  auto saves = std::make_shared<std::vector<ProfileSave>>();
  // Rebuilt at each save in registry order. Loading pairs entries with profiles by position, so
  // this order is part of what the file means.
  for (const auto& p : ProfileManager::Instance().GetProfiles()) saves->emplace_back(*p);
  UserInfo->Profiles = saves;
  if (CurrentProfile) UserInfo->LastProfile = CurrentProfile->CharacterProfile;
  auto file = SavePath();
  if (!file) return false;
  auto bytes = Nrbf::Writer::Write(UserGraph::ToGraph(*UserInfo));
  if (!bytes.Ok()) {
    engine::Log::Error("Could not encode the user record: " + bytes.Failure().ToString());
    return false;
  }
  // One change, one write: the same bytes again (several listeners save after
  // one profile switch) leave the file alone, as long as it is still there.
  std::error_code ec;
  // `ec` is tested last because file_size reports its failure through it; a file that vanished or
  // changed its length is written again.
  if (!_written.empty() && bytes.Get() == _written && fs::is_regular_file(fs::symlink_status(*file, ec)) &&
      fs::file_size(*file, ec) == _written.size() && !ec)
    return true;
  std::string error, warning;
  // A failure also forgets the known bytes, so the next save cannot take the shortcut above and
  // does try the disk again.
  if (!engine::Storage::WriteAtomicQuiet(*file, bytes.Get(), error, warning)) {
    // A full disk or a read-only folder fails every save alike: say it once,
    // and try again at every save (the record in memory is kept).
    _written.clear();
    if (!_failureLogged) engine::Log::Error("Could not save the user record (retried at the next save): " + error);
    _failureLogged = true;
    return false;
  }
  if (_failureLogged) engine::Log::Info("The user record is saved again");
  _failureLogged = false;
  if (!warning.empty()) engine::Log::Warning(warning);
  // Updated only after a successful write, so it describes the file and not just the record in
  // memory.
  _written = bytes.Get();
  ++_writes;
  return true;
}

// Resets the save bookkeeping only; UserInfo, CurrentProfile and the file stay as they are.
void ManagerUser::ForgetSaveState() {
  _written.clear();
  _failureLogged = false;
  _writes = 0;
}

// Copies the save file only when a created profile is found, first in memory, then in the file
// itself. The original stays in place, so later saves go on as usual.
void ManagerUser::KeepAsideBeforeReset() {
  auto file = SavePath();
  std::error_code ec;
  if (!file || !fs::is_regular_file(fs::symlink_status(*file, ec))) return;
  bool created = false;
  for (const auto& p : ProfileManager::Instance().GetProfiles()) created = created || (p && p->Created);
  if (!created) {
    // What is on disk counts too: the memory may not have been restored from it.
    User record;
    std::vector<unsigned char> raw;
    if (ReadRecord(*file, record, raw).empty() && record.Profiles)
      for (const auto& s : *record.Profiles) created = created || s.Created;
  }
  if (!created) return;
  fs::path target = *file;
  target += ".before-reset-" + TimeStamp();
  // Tries the plain name, then "-2", "-3" and so on until one is free, so an earlier copy is not
  // overwritten.
  for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) {
    target = *file;
    target += ".before-reset-" + TimeStamp() + "-" + std::to_string(n);
  }
  fs::copy_file(*file, target, ec);
  if (ec) engine::Log::Error("Could not keep the save file before the reset: " + ec.message());
  else engine::Log::Warning("The profiles are reset; the save file before the reset was kept as " + target.filename().string());
}

void ManagerUser::ChangeLastProfile(const std::shared_ptr<Profile>& profile) {
  if (!profile) return;
  std::shared_ptr<Profile> last = profile;
  if (_hub && _hub->ForceCharacterProfile()) {
    engine::Log::Info("last profile forced");
    if (auto forced = _hub->ForcedProfile()) last = forced;
  }
  if (!UserInfo) UserInfo = std::make_shared<User>();
  UserInfo->LastProfile = last->CharacterProfile;
  DataSave();
}

void ManagerUser::ChangeLanguage(const std::string& lang) {
  // Checked first, so an unknown code changes neither the profile nor the file.
  if (!BuildSettings::IsLanguage(lang)) {
    engine::Log::Error("Language not found!");
    return;
  }
  if (!CurrentProfile) return;
  engine::Log::Info("Changing language from " + CurrentProfile->Language() + " to " + lang + ".");
  CurrentProfile->SetLanguage(lang);
  DataSave();
}

// Gives one of the ten codes whatever the device reports, since LanguageFor falls back to "en".
std::string ManagerUser::GetUserLanguage() {
  std::string code = LanguageFor(engine::Device::Language(), engine::Device::Culture());
  engine::Log::Info("Final language: " + code);
  return code;
}

// Removes the file but not the record in memory. The next DataSave writes it again even with
// unchanged bytes, because it also checks that the file is there.
void ManagerUser::DataErase() {
  auto folder = SaveFolder();
  auto file = SavePath();
  std::error_code ec;
  if (folder && file && fs::is_directory(*folder, ec) && fs::exists(*file, ec)) fs::remove(*file, ec);
}

void ManagerUser::MoveAside(const fs::path& file) {
  fs::path target = file;
  target += ".damaged-" + TimeStamp();
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(target, ec)); ++n) {
    target = file;
    target += ".damaged-" + TimeStamp() + "-" + std::to_string(n);
  }
  // Renaming keeps the unreadable content for a later look and frees the name for the new record
  // that DataLoad saves next.
  fs::rename(file, target, ec);
  if (ec) {
    engine::Log::Error("Could not move the unreadable save file aside: " + ec.message());
    fs::remove_all(file, ec);  // a folder or other thing in the file's place would block every save
  } else {
    engine::Log::Warning("The unreadable save file was kept as " + target.filename().string());
  }
}

void ManagerUser::RemoveLeftovers(const fs::path& folder) {
  // A save interrupted by a crash leaves its temporary file beside the save file.
  std::string prefix = FileName() + ".tmp-";
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    // True only for names that begin with the prefix, so the ".damaged-" and ".before-reset-"
    // copies are kept.
    if (name.rfind(prefix, 0) == 0) {
      // Separate from `ec`, which the loop tests: one file that cannot be removed must not end the
      // sweep.
      std::error_code rm;
      fs::remove(it->path(), rm);
    }
  }
}
