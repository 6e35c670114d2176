// A template file can extend another: its root names the base under
// "template" and changes fields through "overrides", keyed by a component of
// the root ("engine::BoxHitArea") or of a descendant
// ("Ring/Inner:engine::CircleHitArea"). What it does not name stays as the
// base has it; a missing base and templates that contain each other are load
// errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/asset/Assets.h"
#include "platform/core/HitArea.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneFile.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

constexpr const char* kBase = R"({"objects": [{"name": "Token", "tag": "Player",
  "components": [{"type": "engine::BoxHitArea", "size": [2, 1], "offset": [0, 0.5]}],
  "children": [{"name": "Ring", "children": [{"name": "Inner", "position": [0.25, 0],
                 "components": [{"type": "engine::CircleHitArea", "radius": 0.4, "offset": [1, 1]}]}]},
               {"name": "Label"}]}]})";

// Gives each test a folder of its own as the first asset root, with Base.json already in it. Tests
// write further templates beside it and read them by their path under the root, as the program
// does.
struct TemplateExtendsTest : testing_support::EngineFixture {
  std::filesystem::path dir;
  std::vector<std::filesystem::path> roots;
  void SetUp() override {
    EngineFixture::SetUp();
    dir = std::filesystem::temp_directory_path() /
          ("pello-extends-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted earlier run may have left. The test's name is part of the folder's
    // name, so tests do not write into each other's files.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "templates");
    roots = Assets::Roots();
    std::vector<std::filesystem::path> mine = roots;
    // The folder is put in front of the usual roots, which stay in the list behind it.
    mine.insert(mine.begin(), dir);
    Assets::SetRoots(mine);
    SceneFile::RegisterLoader();
    Write("templates/Base.json", kBase);
  }
  void TearDown() override {
    Assets::SetRoots(roots);
    // Tests reuse paths such as templates/Base.json, so nothing read from this folder may stay in
    // the cache for the next test.
    Assets::ClearCache();
    std::filesystem::remove_all(dir);
    EngineFixture::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next read. It creates no folders: `path` has to lie in templates/, which SetUp makes.
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir / path) << text; }
  // The load error of `path`, "" when it loads.
  static std::string ErrorOf(const std::string& path) {
    // Catches LoadError only; another exception passes through and fails the test. The message is
    // copied into the returned string before the exception is gone.
    try {
      SceneFile::Read(path);
    } catch (const LoadError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(TemplateExtendsTest, AnOverrideChangesItsFieldAndTheRestStaysAsTheBaseHasIt) {
  // Overrides one field on the root and one two levels down. The box goes from size [2, 1] to [3,
  // 3] and keeps its offset, the circle from radius 0.4 to 0.9 and keeps its own.
  Write("templates/Big.json",
        R"({"objects": [{"template": "templates/Base.json", "overrides": {
             "Ring/Inner:engine::CircleHitArea": {"radius": 0.9}, "engine::BoxHitArea": {"size": [3, 3]}},
           "children": [{"name": "Extra"}]}]})");
  auto t = SceneFile::Read("templates/Big.json");
  Object* root = t->Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name, "Token") << "without a name of its own it keeps the base's";
  EXPECT_EQ(root->tag, "Player");
  auto* box = root->GetComponent<BoxHitArea>();
  ASSERT_NE(box, nullptr);
  EXPECT_FLOAT_EQ(box->size.x, 3);
  EXPECT_FLOAT_EQ(box->offset.y, 0.5f) << "a field not overridden is the base's";
  Object* inner = root->Find("Ring/Inner");
  ASSERT_NE(inner, nullptr);
  auto* circle = inner->GetComponent<CircleHitArea>();
  ASSERT_NE(circle, nullptr);
  EXPECT_FLOAT_EQ(circle->radius, 0.9f);
  EXPECT_FLOAT_EQ(circle->offset.x, 1);
  EXPECT_FLOAT_EQ(inner->LocalPosition().x, 0.25f);
  std::vector<std::string> children;
  // Collected in order, because the comparison also fixes that added children come after the
  // base's.
  for (Object* c : root->Children()) children.push_back(c->name);
  EXPECT_EQ(children, (std::vector<std::string>{"Ring", "Label", "Extra"})) << "the base's children, then its own";

  // The base itself is untouched by what extended it.
  auto base = SceneFile::Read("templates/Base.json");
  // The cache is not cleared in between, so an override written into a shared base would show up
  // here as 0.9.
  EXPECT_FLOAT_EQ(base->Root()->Find("Ring/Inner")->GetComponent<CircleHitArea>()->radius, 0.4f);
}

TEST_F(TemplateExtendsTest, AMissingBaseObjectOrComponentIsALoadErrorNamingIt) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The cases fail one step later each time: no base file, no such object, an object without that
  // component, and a field that gets a string where a number belongs. The last message gives the
  // object's full path with the root's name, Token, though the key leaves it out.
  const Case cases[] = {
      {R"({"objects": [{"template": "templates/Nope.json"}]})", "missing or broken template 'templates/Nope.json'"},
      {R"({"objects": [{"template": "templates/Base.json", "overrides": {"Ring/Outer:engine::CircleHitArea": {}}}]})",
       "no object 'Ring/Outer'"},
      {R"({"objects": [{"template": "templates/Base.json", "overrides": {"Label:engine::CircleHitArea": {}}}]})",
       "no component 'Label:engine::CircleHitArea'"},
      {R"({"objects": [{"template": "templates/Base.json", "overrides": {"Ring/Inner:engine::CircleHitArea":
           {"radius": "big"}}}]})",
       "Token/Ring/Inner: engine::CircleHitArea.radius"},
  };
  for (const Case& c : cases) {
    Log::Capture cap;
    Write("templates/Child.json", c.text);
    // Each case writes the same path again, so a template kept from the case before must not
    // answer for it.
    Assets::ClearCache();
    std::string error = ErrorOf("templates/Child.json");
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << "\n" << error;
    // The file that was asked for has to be named too, also when the cause lies in the base it
    // points to.
    EXPECT_NE(error.find("templates/Child.json"), std::string::npos) << error;
  }
}

TEST_F(TemplateExtendsTest, TemplatesThatContainEachOtherAreRefused) {
  // The circle passes through both kinds of use: A and C name a template at their root, while B
  // holds one as a child.
  Write("templates/A.json", R"({"objects": [{"template": "templates/B.json"}]})");
  Write("templates/B.json", R"({"objects": [{"name": "B", "children": [{"template": "templates/C.json"}]}]})");
  Write("templates/C.json", R"({"objects": [{"template": "templates/A.json"}]})");
  Write("templates/Self.json", R"({"objects": [{"template": "templates/Self.json"}]})");
  Log::Capture cap;
  // Only a failure is asked of the returned error; the full chain is looked for in the captured
  // log. It starts and ends with A, the file the read began with.
  EXPECT_NE(ErrorOf("templates/A.json"), "");
  EXPECT_TRUE(cap.Contains(LogLevel::Error,
                           "templates contain each other: templates/A.json -> templates/B.json -> "
                           "templates/C.json -> templates/A.json"));
  EXPECT_NE(ErrorOf("templates/Self.json").find("cannot contain itself"), std::string::npos);
  // A file that failed leaves nothing behind: the base still extends as before.
  Write("templates/Ok.json", R"({"objects": [{"template": "templates/Base.json"}]})");
  EXPECT_EQ(ErrorOf("templates/Ok.json"), "");
}

// The four children's marbles are the one marble with another picture.
TEST_F(TemplateExtendsTest, TheChildrensMarblesDifferFromTheBaseOnlyInThePicture) {
  // Takes the temporary folder out again, since this test reads the program's own marble templates
  // and writes none.
  Assets::SetRoots(roots);
  auto base = SceneFile::Read("templates/Marbles/Marble.json");
  struct Case {
    const char* who;
    const char* picture;
  };
  for (const Case& c :
       {Case{"Pello", "yellow"}, Case{"Mina", "purple"}, Case{"Odrin", "green"}, Case{"Bastel", "orange"}}) {
    SCOPED_TRACE(c.who);
    auto t = SceneFile::Read(std::string("templates/Marbles/Marble_") + c.who + ".json");
    ASSERT_NE(t->Root(), nullptr);
    EXPECT_EQ(t->Root()->name, "Marble");
    EXPECT_EQ(t->nodes.size(), base->nodes.size());
    // Walks both lists by index, so the objects must also come in the same order as in the base,
    // each with the same path and number of components.
    for (size_t i = 0; i < t->nodes.size(); ++i) {
      EXPECT_EQ(t->nodes[i]->Path(), base->nodes[i]->Path());
      EXPECT_EQ(t->nodes[i]->Components().size(), base->nodes[i]->Components().size());
    }
    auto* picture = t->Root()->Find("Picture")->GetComponent<SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->sprite.path, std::string("art/ui/marbles/marble_") + c.picture + ".svg");
    // The path alone would match even if no such picture existed, so the loaded sprite is checked
    // as well.
    EXPECT_TRUE(picture->sprite) << "the picture loads";
    // The sorting order sits on the same component as the picture, so this notices if changing the
    // one resets the other.
    EXPECT_EQ(picture->sortingOrder, 5);
  }
}

}  // namespace
