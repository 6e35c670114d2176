/*
 * Builds user records in memory as graphs of class objects, enums and lists, for tests to write or
 * compare. SmallUser and FullUser first make their profiles, then hand them to MakeUser, which
 * wraps them in a list and adds the user's own members. Members are added in a fixed order, and
 * the values depend only on the indices, so repeated calls give equal graphs that tests can check
 * against known numbers.
 */
#include "tests/playerdata/nrbf/SampleGraphs.h"

#include "playerdata/nrbf/Builder.h"
#include "playerdata/nrbf/ClassObject.h"

using namespace Nrbf;

namespace NrbfTest {

namespace {

std::shared_ptr<ClassObject> SmallProfile(int32_t stars, const char* language) {
  auto p = ClassObject::Make("ProfileSave", SampleGraphs::kLibrary);
  p->AddObject("CharacterProfile", Builder::Enum("ProfileSave+Character", SampleGraphs::kLibrary, 0))
      .AddNull("OnScoreChanged", MemberType::OfClass("ProfileSave+ScoreChange", SampleGraphs::kLibrary))
      .AddInt32("_stars", stars)
      .AddString("_language", language);
  return p;
}

std::shared_ptr<ClassObject> FullProfile(int index) {
  const std::string lib = SampleGraphs::kLibrary;
  std::vector<Value> games;
  for (int g = 0; g < 12; ++g) {
    auto game = ClassObject::Make("Profiles.GameData", lib);
    // The state cycles through 0, 1 and 2, shifted by the profile's index: game 0 has state 0 in
    // profile 0 but state 1 in profile 1.
    game->AddObject("Game", Builder::Enum("Profiles.GameData+Games", lib, g))
        .AddObject("State", Builder::Enum("Profiles.GameData+GameState", lib, (g + index) % 3))
        .AddInt32("_lastLevelPlayed", g == 6 ? 19 : 0);
    games.emplace_back(game);
  }
  auto p = ClassObject::Make("ProfileSave", lib);
  // The index makes the profiles differ: profile 3, for example, has 30 stars, is muted and has
  // Created false.
  p->AddObject("CharacterProfile", Builder::Enum("ProfileSave+Character", lib, 0))
      .AddNull("OnScoreChanged", MemberType::OfClass("ProfileSave+ScoreChange", lib))
      .AddNull("OnLanguageChanged", MemberType::OfClass("ProfileSave+LanguageChange", lib))
      .AddInt32("_stars", 10 * index)
      .AddObject("Games", Builder::List(MemberType::OfClass("Profiles.GameData", lib), lib, std::move(games)))
      .AddBool("Created", index % 2 == 0)
      .AddString("_language", index == 1 ? "fr" : "en")
      .AddBool("FirstTime", false)
      .AddBool("Muted", index == 3);
  return p;
}

std::shared_ptr<ClassObject> MakeUser(std::vector<Value> profiles, int32_t lastProfile) {
  const std::string lib = SampleGraphs::kLibrary;
  auto user = ClassObject::Make("User", lib);
  user->AddBool("FirstTime", true)
      .AddObject("LastProfile", Builder::Enum("Profiles.Profile+Character", lib, lastProfile))
      .AddObject("Profiles", Builder::List(MemberType::OfClass("ProfileSave", lib), lib, std::move(profiles)))
      .AddInt32("Coins", 0);
  return user;
}

}  // namespace

Value SampleGraphs::SmallUser() { return MakeUser({SmallProfile(5, "en"), SmallProfile(0, "fr")}, 2); }

Value SampleGraphs::FullUser() {
  std::vector<Value> profiles;
  for (int i = 0; i < 4; ++i) profiles.emplace_back(FullProfile(i));
  auto user = MakeUser(std::move(profiles), 1);
  // Inserting at position 1 puts this member between FirstTime and LastProfile; appending it would
  // give the class another member order.
  user->Members().insert(user->Members().begin() + 1, Member{"Advertisement", MemberType::OfPrimitive(PrimitiveType::Boolean), Primitive::Boolean(false)});
  return user;
}

}  // namespace NrbfTest
