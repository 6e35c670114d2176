// The scene's shapes as the generator wrote them: each one traced along its
// own outline, from every accepted start, is recognised as itself (and as no
// other), the tutorial hand's path for the first four is itself a winning
// stroke, and a scene with fewer than four shapes or hand paths does not load.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "games/Shapes/Controller.h"
#include "platform/core/Field.h"
#include "platform/scene/SceneFile.h"
#include "tests/gameframe/stroke/StrokeRecording.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec2;
using Shapes::Controller;
using Shapes::ShapeConfig;

// The file is read whole as text, so the load-error test can edit its JSON before parsing. A file
// that cannot be opened gives an empty string and no error here.
std::string SceneText() {
  std::ifstream in(std::string(PELLO_ASSETS_DIR) + "/scenes/Shapes.json");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The parsed scene stays held for as long as a test runs, because game is a bare pointer to a
// component found through it.
struct ShapesSceneTest : testing_support::EngineFixture {
  std::shared_ptr<engine::Template> scene;
  Controller* game = nullptr;
  void SetUp() override {
    EngineFixture::SetUp();
    engine::SceneFile::RegisterLoader();
    scene = engine::SceneFile::Parse(SceneText(), "scenes/Shapes.json");
    ASSERT_TRUE(scene);
    if (engine::Object* o = scene->Find("Controller")) game = o->GetComponent<Controller>();
    ASSERT_NE(game, nullptr);
  }
  // Copies the angle lists into the plain form that FirstMatch takes, in the same order as
  // s.angles.
  static std::vector<std::vector<int>> Lists(const ShapeConfig& s) {
    std::vector<std::vector<int>> out;
    for (const auto& l : s.angles) out.push_back(l.angles);
    return out;
  }
  // The search goes on after a match and collects every shape that fits, so a stroke that two
  // shapes accept comes back with two names. Names follow the order of game->shapes.
  std::vector<std::string> Recognised(const std::vector<Vec2>& points) const {
    std::vector<std::string> out;
    auto drawn = StrokeMatch::EdgeAngles(points);
    for (const auto& s : game->shapes)
      if (StrokeMatch::FirstMatch(Lists(s), drawn, game->tolerance) >= 0) out.push_back(s.name);
    return out;
  }
};

TEST_F(ShapesSceneTest, EveryShapeTracedFromEveryAcceptedStartIsItselfAndNoOther) {
  ASSERT_GE(game->shapes.size(), 4u);
  for (const ShapeConfig& s : game->shapes) {
    // Checked first, because front() on an empty list below would be undefined.
    ASSERT_FALSE(s.angles.empty()) << s.name;
    ASSERT_TRUE(s.template_ && s.fill) << s.name << " has its pictures";
    // An outline with as many angles in its first list as it has corners counts as closed. Four
    // corners with four angles are traced from 4 starts, in 2 directions, at 2 scales, which makes
    // 16 strokes. Four corners with three angles count as open: only the two ends are starts,
    // which makes 4 strokes.
    bool closed = s.angles.front().angles.size() == s.corners.size();
    int starts = closed ? static_cast<int>(s.corners.size()) : 1;
    for (int start = 0; start < starts; ++start)
      for (bool forward : {true, false}) {
        std::vector<Vec2> path;
        if (closed) {
          path = strokes::Tour(s.corners, start, forward);
        } else {
          path = s.corners;
          if (!forward) std::reverse(path.begin(), path.end());
        }
        for (float scale : {1.f, 1.6f}) {  // traced over the outline, or bigger
          std::vector<Vec2> scaled;
          // Scaling about the origin lengthens the edges but keeps their directions, so the same
          // angle lists have to match at both sizes.
          for (Vec2 p : path) scaled.push_back(p * scale);
          auto points = strokes::Reduce(strokes::Walk(scaled, 0.07f, 0.04f, static_cast<uint32_t>(start)));
          // The whole list is compared, so a missing name and an extra one both fail.
          EXPECT_EQ(Recognised(points), std::vector<std::string>{s.name})
              << s.name << " from " << start << (forward ? " forwards" : " backwards") << " at x" << scale;
        }
      }
  }
}

TEST_F(ShapesSceneTest, TheTutorialHandsPathOverEachOfTheFirstFourShapesWins) {
  // Stops the test before the loop indexes entries 0 to 3.
  ASSERT_GE(game->_handInstructions.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const auto& h = game->_handInstructions[i];
    std::vector<Vec2> path = {h._init, h._middle, h._end};
    path.insert(path.end(), h._further.begin(), h._further.end());
    auto points = strokes::Reduce(strokes::Walk(path, 0.05f));
    auto names = Recognised(points);
    // Looser than the outline test: the shape's own name must be among those recognised, but
    // others may stand beside it.
    EXPECT_NE(std::find(names.begin(), names.end(), game->shapes[i].name), names.end()) << game->shapes[i].name;
  }
}

TEST_F(ShapesSceneTest, FewerThanFourShapesOrHandPathsIsALoadErrorNamingTheField) {
  for (const char* field : {"shapes", "_handInstructions"}) {
    // Parsed afresh for each field, so the list cut in the first pass is whole again in the second
    // and only one field is short at a time.
    nlohmann::json j = nlohmann::json::parse(SceneText());
    for (auto& o : j["objects"])
      if (o["name"] == "Controller") {
        // A reference, so the erase changes j itself. It relies on the Controller being the
        // object's first component.
        auto& list = o["components"][0][field];
        // Keeps entries 0 to 2, one fewer than the required four.
        list.erase(list.begin() + 3, list.end());
      }
    try {
      engine::SceneFile::Parse(j.dump(), "scenes/Shapes.json");
      // Reached only when the parse returns without throwing.
      ADD_FAILURE() << field << " with three entries loaded";
    } catch (const engine::LoadError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find("scenes/Shapes.json"), std::string::npos) << what;
      EXPECT_NE(what.find(field), std::string::npos) << what;
      EXPECT_NE(what.find("at least 4"), std::string::npos) << what;
    }
  }
}

}  // namespace
