/*
 * Converts the user record to the object graph the save codec works on, and back. Writing goes top
 * down: the user object holds a list of profile saves, and each of those holds a list of games.
 * Reading mirrors that nesting, with one MemberReader per object and a single error string passed
 * through all levels; a non-empty string means failure, so the first problem found at any depth
 * refuses the whole record. Only a bad level index and an unknown language are repaired, with a
 * warning.
 */
#include "playerdata/UserGraph.h"

#include "platform/log/Log.h"
#include "playerdata/BuildSettings.h"
#include "playerdata/nrbf/Builder.h"
#include "playerdata/nrbf/ClassObject.h"

using Nrbf::Builder;
using Nrbf::ClassObject;
using Nrbf::MemberType;
using Nrbf::Value;
using Profiles::GameData;
using Profiles::Profile;

namespace {

const std::string kLib = UserGraph::kLibrary;

// The order of the Add calls is the order of the members in the file, so it must stay as it is;
// reading goes by name and would not reveal a swap.
Value GameToGraph(const GameData& g) {
  auto o = ClassObject::Make("Profiles.GameData", kLib);
  o->AddObject("Game", Builder::Enum(Builder::Nested("Profiles.GameData", "Games"), kLib, static_cast<int32_t>(g.Game)))
      .AddObject("State", Builder::Enum(Builder::Nested("Profiles.GameData", "GameState"), kLib, static_cast<int32_t>(g.State)))
      .AddInt32("_lastLevelPlayed", g._lastLevelPlayed);
  return o;
}

Value SaveToGraph(const ProfileSave& s) {
  std::vector<Value> games;
  games.reserve(s.Games ? s.Games->size() : 0);
  // A null game list is written as an empty list, because reading refuses a save whose Games
  // member is null.
  if (s.Games)
    for (const auto& g : *s.Games) games.push_back(GameToGraph(g));
  auto o = ClassObject::Make("ProfileSave", kLib);
  // The two events are stored as typed nulls, so subscribers are never saved.
  o->AddObject("CharacterProfile", Builder::Enum(Builder::Nested("ProfileSave", "Character"), kLib, static_cast<int32_t>(s.CharacterProfile)))
      .AddNull("OnScoreChanged", MemberType::OfClass(Builder::Nested("ProfileSave", "ScoreChange"), kLib))
      .AddNull("OnLanguageChanged", MemberType::OfClass(Builder::Nested("ProfileSave", "LanguageChange"), kLib))
      .AddInt32("_stars", s._stars)
      .AddObject("Games", Builder::List(MemberType::OfClass("Profiles.GameData", kLib), kLib, std::move(games)))
      .AddBool("Created", s.Created)
      .AddString("_language", s._language)
      .AddBool("FirstTime", s.FirstTime)
      .AddBool("Muted", s.Muted);
  return o;
}

// Reads members by name; the first problem is kept in `why` and makes the whole read fail.
// Every member the writer writes must be there: a record with a missing member
// (a damaged name, say) would otherwise load with a default in its place, and a
// default FirstTime resets every profile.
class MemberReader {
 public:
  MemberReader(const ClassObject& o, std::string& why) : o_(o), why_(why) {}

  bool Ok() const { return why_.empty(); }
  bool Has(const char* name) const { return o_.Find(name) != nullptr; }
  // False for a missing member too, so callers run Require first.
  bool IsNull(const char* name) const {
    const auto* m = o_.Find(name);
    return m && m->value.IsNull();
  }

  bool Require(const char* name) {
    if (Has(name)) return true;
    Fail(name, "is missing");
    return false;
  }
  void Bool(const char* name, bool& out) {
    if (!Require(name)) return;
    if (auto v = o_.GetBool(name)) out = *v;
    else Fail(name, "is not a Boolean");
  }
  void Int(const char* name, int32_t& out) {
    if (!Require(name)) return;
    if (auto v = o_.GetInt32(name)) out = *v;
    else Fail(name, "is not an Int32");
  }
  void String(const char* name, std::string& out) {
    if (!Require(name)) return;
    // GetString gives an empty result for null as well as for another kind, so null is tested
    // first to get its own message, such as "ProfileSave._language is null".
    if (IsNull(name)) return Fail(name, "is null");
    if (auto v = o_.GetString(name)) out = *v;
    else Fail(name, "is not a string");
  }
  // An enumeration whose value must pass `valid`.
  template <class E>
  void Enum(const char* name, bool (*valid)(int32_t), E& out) {
    if (!Require(name)) return;
    auto v = o_.GetEnum(name);
    if (!v) return Fail(name, "is not an enumeration");
    // The range is checked on the raw number before the cast, so an enumeration field never
    // receives a value that `valid` refuses.
    if (!valid(*v)) return Fail(name, "holds " + std::to_string(*v) + ", outside its range");
    out = static_cast<E>(*v);
  }
  // A list's items, or empty (with the failure set unless the member is null).
  std::optional<std::vector<Value>> List(const char* name) {
    // A null member gives an empty result with no failure set. The caller decides what that means:
    // a null Profiles is accepted, a null Games is not.
    if (!Require(name) || IsNull(name)) return std::nullopt;
    auto items = o_.GetList(name);
    if (!items) Fail(name, "is not a list");
    return items;
  }
  void Fail(const char* name, const std::string& what) {
    // Later failures don't replace the first message, so callers can read all members in a row and
    // test Ok() once.
    if (why_.empty()) why_ = o_.Name() + "." + name + " " + what;
  }

 private:
  // Both are references: the object and the string must outlive the reader, and the string is
  // shared with the readers of nested objects.
  const ClassObject& o_;
  std::string& why_;
};

// Checks Profiles::Profile::Character and ProfileSave::Character alike, so both enumerations must
// keep the same numbers.
bool AnyCharacter(int32_t v) { return Profile::IsCharacter(v); }

std::shared_ptr<ClassObject> ObjectOf(const Value& v, const char* cls, std::string& why, const char* where) {
  auto o = v.AsObject();
  if (!o || o->Name() != cls) {
    if (why.empty()) why = std::string(where) + " is not a " + cls;
    return nullptr;
  }
  return o;
}

bool ReadGame(const Value& v, GameData& g, std::string& why) {
  auto o = ObjectOf(v, "Profiles.GameData", why, "a game entry");
  if (!o) return false;
  MemberReader r(*o, why);
  r.Enum("Game", &GameData::IsGame, g.Game);
  r.Enum("State", &GameData::IsState, g.State);
  r.Int("_lastLevelPlayed", g._lastLevelPlayed);
  if (!r.Ok()) return false;
  // Runs only after Ok(), on an index that was really read. MaxLevelsPlayed itself is already out
  // of range; such an index costs the player only the last level, not the save.
  if (g._lastLevelPlayed < 0 || g._lastLevelPlayed >= GameData::MaxLevelsPlayed) {
    engine::Log::Warning("Saved level index " + std::to_string(g._lastLevelPlayed) + " of " +
                         std::string(GameData::GameName(g.Game)) + " is outside 0 to 19; using 0");
    g._lastLevelPlayed = 0;
  }
  return true;
}

bool ReadSave(const Value& v, ProfileSave& s, std::string& why) {
  auto o = ObjectOf(v, "ProfileSave", why, "a profile entry");
  if (!o) return false;
  MemberReader r(*o, why);
  r.Enum("CharacterProfile", &AnyCharacter, s.CharacterProfile);
  // The events need only be present; their values are not looked at.
  r.Require("OnScoreChanged");
  r.Require("OnLanguageChanged");
  r.Int("_stars", s._stars);
  r.Bool("Created", s.Created);
  r.String("_language", s._language);
  r.Bool("FirstTime", s.FirstTime);
  r.Bool("Muted", s.Muted);
  auto games = r.List("Games");
  if (!r.Ok()) return false;
  // Ok() has passed, so an empty result here can only be a null list.
  if (!games) {
    r.Fail("Games", "is missing");
    return false;
  }
  // Games are appended, so `s` must come in new, with its own empty list.
  s.Games->reserve(games->size());
  for (const auto& item : *games) {
    GameData g;
    if (!ReadGame(item, g, why)) return false;
    s.Games->push_back(g);
  }
  if (!BuildSettings::IsLanguage(s._language)) {
    engine::Log::Warning("Saved language \"" + s._language + "\" is not one of the app's languages; using \"en\"");
    s._language = std::string(BuildSettings::DefaultLanguage);
  }
  return true;
}

}  // namespace

Value UserGraph::ToGraph(const User& user) {
  auto o = ClassObject::Make("User", kLib);
  o->AddBool("FirstTime", user.FirstTime)
      .AddBool("Advertisement", user.Advertisement)
      .AddObject("LastProfile", Builder::Enum(Builder::Nested("Profiles.Profile", "Character"), kLib, static_cast<int32_t>(user.LastProfile)));
  // A null member still declares its type, so the list's class name is built by hand for the case
  // without a list object to take it from.
  MemberType listType = MemberType::OfClass(Builder::ListClassName(MemberType::OfClass("ProfileSave", kLib)), kLib);
  if (user.Profiles) {
    std::vector<Value> saves;
    saves.reserve(user.Profiles->size());
    for (const auto& s : *user.Profiles) saves.push_back(SaveToGraph(s));
    o->AddObject("Profiles", Builder::List(MemberType::OfClass("ProfileSave", kLib), kLib, std::move(saves)));
  } else {
    o->AddNull("Profiles", listType);
  }
  o->AddInt32("Coins", user.Coins);
  return o;
}

std::optional<User> UserGraph::FromGraph(const Value& root, std::string& why) {
  // Text left from an earlier call would make every Ok() below report failure.
  why.clear();
  auto o = ObjectOf(root, "User", why, "the root");
  if (!o) return std::nullopt;
  User user;
  MemberReader r(*o, why);
  r.Bool("FirstTime", user.FirstTime);
  r.Bool("Advertisement", user.Advertisement);
  r.Enum("LastProfile", &AnyCharacter, user.LastProfile);
  r.Int("Coins", user.Coins);
  auto saves = r.List("Profiles");
  if (!r.Ok()) return std::nullopt;
  // A null list leaves user.Profiles null, the state before the first save; an empty list gives an
  // empty vector.
  if (saves) {
    user.Profiles = std::make_shared<std::vector<ProfileSave>>();
    user.Profiles->reserve(saves->size());
    for (const auto& item : *saves) {
      ProfileSave s;
      // Entries are matched to profiles by position, so a bad one can't be skipped without
      // shifting those after it.
      if (!ReadSave(item, s, why)) return std::nullopt;
      user.Profiles->push_back(std::move(s));
    }
  }
  return user;
}
