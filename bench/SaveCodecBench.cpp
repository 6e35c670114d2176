// Writing and reading a save-sized graph: a User with four profiles, each with twelve game states.
#include <benchmark/benchmark.h>

#include "playerdata/nrbf/Builder.h"
#include "playerdata/nrbf/ClassObject.h"
#include "playerdata/nrbf/Reader.h"
#include "playerdata/nrbf/Writer.h"

using namespace Nrbf;

namespace {

const std::string kLib = "Pello";

// Builds one profile; index goes only into _stars, so the four profiles of a User have the same
// shape and differ in that number alone.
Value Profile(int index) {
  std::vector<Value> games;
  for (int g = 0; g < 12; ++g) {
    auto game = ClassObject::Make("Profiles.GameData", kLib);
    // Game takes the values 0 to 11 while State cycles through 0, 1 and 2, so game 4 gets state 1
    // and each state occurs four times.
    game->AddObject("Game", Builder::Enum("Profiles.GameData+Games", kLib, g))
        .AddObject("State", Builder::Enum("Profiles.GameData+GameState", kLib, g % 3))
        .AddInt32("_lastLevelPlayed", g);
    games.emplace_back(game);
  }
  auto p = ClassObject::Make("ProfileSave", kLib);
  p->AddObject("CharacterProfile", Builder::Enum("ProfileSave+Character", kLib, 0))
      .AddNull("OnScoreChanged", MemberType::OfClass("ProfileSave+ScoreChange", kLib))
      .AddNull("OnLanguageChanged", MemberType::OfClass("ProfileSave+LanguageChange", kLib))
      .AddInt32("_stars", index)
      .AddObject("Games", Builder::List(MemberType::OfClass("Profiles.GameData", kLib), kLib, std::move(games)))
      .AddBool("Created", true)
      .AddString("_language", "en")
      .AddBool("FirstTime", false)
      .AddBool("Muted", false);
  return p;
}

// Root of the graph. The profiles are built first and moved into the list, which leaves the local
// vector unusable afterwards.
Value User() {
  std::vector<Value> profiles;
  for (int i = 0; i < 4; ++i) profiles.push_back(Profile(i));
  auto user = ClassObject::Make("User", kLib);
  user->AddBool("FirstTime", false)
      .AddBool("Advertisement", false)
      .AddObject("LastProfile", Builder::Enum("Profiles.Profile+Character", kLib, 2))
      .AddObject("Profiles", Builder::List(MemberType::OfClass("ProfileSave", kLib), kLib, std::move(profiles)))
      .AddInt32("Coins", 0);
  return user;
}

// The graph is built once outside the loop, so only the encoding is timed. DoNotOptimize keeps the
// compiler from dropping the result.
void BM_WriteUser(benchmark::State& state) {
  const Value user = User();
  size_t bytes = 0;
  for (auto _ : state) {
    auto out = Writer::Write(user);
    if (!out.Ok()) state.SkipWithError(out.Failure().ToString().c_str());
    bytes = out.Get().size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["stream_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteUser);

// The stream is encoded once before timing and read again from the same bytes on each pass, so
// stream_bytes is the size of the input.
void BM_ReadUser(benchmark::State& state) {
  const auto bytes = Writer::Write(User()).Get();
  for (auto _ : state) {
    auto in = Reader::Read(bytes);
    if (!in.Ok()) state.SkipWithError(in.Failure().ToString().c_str());
    benchmark::DoNotOptimize(in);
  }
  state.counters["stream_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadUser);

}  // namespace
