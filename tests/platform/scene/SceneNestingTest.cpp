// Scene files nest objects at most 64 deep: a deeper file is a load error with
// its path, not a stack overflow.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Field.h"
#include "platform/scene/SceneFile.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

std::string Nested(int depth) {
  std::string s = "{\"objects\": [";
  for (int i = 0; i < depth; ++i) s += "{\"name\": \"n" + std::to_string(i) + "\"" + (i + 1 < depth ? ", \"children\": [" : "");
  for (int i = 0; i < depth; ++i) s += i == 0 ? "}" : "]}";
  return s + "]}";
}

struct SceneNestingTest : testing_support::EngineFixture {};

TEST_F(SceneNestingTest, ObjectsNestAtMostSixtyFourDeep) {
  struct Case {
    int depth;
    bool loads;
  };
  for (const Case c : {Case{1, true}, Case{64, true}, Case{65, false}, Case{1000, false}, Case{20000, false}}) {
    std::string text = Nested(c.depth);
    if (c.loads) {
      EXPECT_NO_THROW(SceneFile::Parse(text, "scenes/Deep.json")) << c.depth;
    } else {
      try {
        SceneFile::Parse(text, "scenes/Deep.json");
        ADD_FAILURE() << c.depth << " levels loaded";
      } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("deeper than 64"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("scenes/Deep.json"), std::string::npos) << e.what();
      }
    }
  }
  // a failed file leaves the depth count as it was
  EXPECT_NO_THROW(SceneFile::Parse(Nested(64), "scenes/Deep.json"));
}

}  // namespace
