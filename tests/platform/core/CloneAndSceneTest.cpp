/*
 * Checks that copying an object tree, reading a scene from JSON and switching scenes keep
 * references, active states and lifetimes right. Two small components serve as probes: one carries
 * references, a list and a colour and counts its wake-ups, the other runs an endless routine. The
 * fixture registers the scene loader before each test. Scene loads are requested first and checked
 * after Frames has run, while cloning and parsing are checked at once.
 */
#include <gtest/gtest.h>

#include "platform/asset/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Samples.h"

using namespace engine;

namespace CloneTestTypes {

class Pointer : public Component {
 public:
  Ref<Object> target;
  Ref<Pointer> peer;
  std::vector<float> numbers;
  Color tint;
  // Not listed in Fields, so it stays a count of this one instance's wake-ups rather than scene
  // data.
  int awakes = 0;
  static void Fields(FieldList& f) {
    f.Add("target", &Pointer::target).Add("peer", &Pointer::peer).Add("numbers", &Pointer::numbers).Add("tint", &Pointer::tint);
  }
  void Awake() override { ++awakes; }
};

// The loop has no exit of its own, so a routine count that falls to zero proves something outside
// ended it.
class Ticker : public Component {
 public:
  int ticks = 0;
  void Start() override { StartRoutine(Run()); }
  Routine Run() {
    for (;;) {
      ++ticks;
      co_await Wait::NextFrame();
    }
  }
};

}  // namespace CloneTestTypes
// Scene text must spell the type with its namespace, as kScene does, both under "type" and after
// the colon of a component reference.
ENGINE_REGISTER_COMPONENT(CloneTestTypes::Pointer)
ENGINE_REGISTER_COMPONENT(CloneTestTypes::Ticker)

namespace {
using CloneTestTypes::Pointer;
using CloneTestTypes::Ticker;

struct CloneAndSceneTest : testing_support::EngineFixture {
  void SetUp() override {
    EngineFixture::SetUp();
    SceneFile::RegisterLoader();
  }
};

// Two references point into the copied tree and one points out of it. The copy has to swap the
// first two for its own child and component, but still share the outside object with the original.
TEST_F(CloneAndSceneTest, CloneRemapsReferencesInsideAndKeepsThoseOutside) {
  Object* outside = W().Create("outside");
  Object* root = W().Create("root");
  Object* child = W().Create("child", root);
  auto* a = root->AddComponent<Pointer>();
  auto* b = child->AddComponent<Pointer>();
  a->target = child;
  a->peer = b;
  b->target = outside;
  b->numbers = {1, 2, 3};
  b->tint = {0.5f, 0.25f, 1, 1};
  // Switched off before the copy, which tests two things: the copy takes over the inactive state,
  // and Instantiate does not wake components below an inactive object. So cb counts 0 while ca, on
  // the active root, counts 1 without a frame having run.
  child->SetActive(false);

  Object* copy = W().Instantiate(root);
  auto* ca = copy->GetComponent<Pointer>();
  Object* cchild = copy->FindChild("child");
  ASSERT_NE(cchild, nullptr);
  auto* cb = cchild->GetComponent<Pointer>();
  EXPECT_EQ(ca->target.Get(), cchild);
  EXPECT_EQ(ca->peer.Get(), cb);
  EXPECT_EQ(cb->target.Get(), outside);
  EXPECT_EQ(cb->numbers, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(cb->tint, b->tint);
  EXPECT_FALSE(cchild->ActiveSelf());
  EXPECT_EQ(ca->awakes, 1);
  EXPECT_EQ(cb->awakes, 0);  // inactive: not woken yet
}

// "A/B" names an object by its path from the root, and a type after a colon picks a component on
// it. A refers to B before the text has described B. The loading test uses this scene too and
// counts on its single Ticker.
const char* kScene = R"({
  "objects": [
    { "name": "A", "position": [1, 2], "components": [
        { "type": "CloneTestTypes::Pointer", "target": "A/B", "peer": "A/B:CloneTestTypes::Pointer", "tint": "#ff000080" },
        { "type": "CloneTestTypes::Ticker" } ],
      "children": [ { "name": "B", "active": false, "components": [ { "type": "CloneTestTypes::Pointer" } ] } ] }
  ]
})";

TEST_F(CloneAndSceneTest, SceneFileReadsObjectsFieldsAndReferences) {
  auto t = SceneFile::Parse(kScene, "scenes/Test.json");
  ASSERT_EQ(t->roots.size(), 1u);
  Object* a = t->Root();
  auto* p = a->GetComponent<Pointer>();
  EXPECT_EQ(p->target.Get(), a->FindChild("B"));
  EXPECT_EQ(p->peer.Get(), a->FindChild("B")->GetComponent<Pointer>());
  // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(p->tint.a, 128 / 255.f, 1e-4);
  EXPECT_FALSE(a->FindChild("B")->ActiveSelf());
}

TEST_F(CloneAndSceneTest, LoadErrorsNameTheFileAndThePath) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Each text has one mistake, and the expected string is only a part of the message, so wording
  // around it may change.
  Case cases[] = {
      {R"({"objects":[{"name":"X","components":[{"type":"Nope"}]}]})", "scenes/Bad.json: X: unknown component 'Nope'"},
      {R"({"objects":[{"name":"X","components":[{"type":"CloneTestTypes::Pointer","colour":1}]}]})",
       "scenes/Bad.json: X: CloneTestTypes::Pointer.colour: unknown field"},
      {R"({"objects":[{"name":"X","components":[{"type":"CloneTestTypes::Pointer","target":"X/Missing"}]}]})",
       "broken reference 'X/Missing'"},
      {R"({"objects":[{"name":"X","components":[{"type":"CloneTestTypes::Pointer","numbers":"many"}]}]})",
       "CloneTestTypes::Pointer.numbers: expected a list"},
      {R"({"objects":[{"name":"X","color":"red"}]})", "X: unknown key 'color'"},
      {R"({"objects":[{"name":"X","template":"../secret.json"}]})", "missing or broken template"},
      {R"({"objects": [})", "not valid JSON"},
  };
  for (auto& c : cases) {
    Log::Capture cap;
    try {
      SceneFile::Parse(c.text, "scenes/Bad.json");
      // Reached only when Parse returns normally; without it a mistake that is silently accepted
      // would pass.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST_F(CloneAndSceneTest, WholeAndAdditiveLoadsWithHeldActivationAndKeptObjects) {
  // The builders and the listener below capture locals by reference, so scene and notices must
  // outlive the loads that call them.
  auto scene = SceneFile::Parse(kScene, "scenes/S.json");
  SceneManager::RegisterBuilder("First", [&](int) { W().InstantiateAll({scene->Root()}, nullptr, W().ActiveScene()); });
  SceneManager::RegisterBuilder("Second", [&](int) { W().Create("second"); });
  SceneManager::RegisterBuilder("Overlay", [&](int) { W().Create("overlay"); });
  std::vector<std::string> notices;
  SceneManager::OnSceneLoaded().Add([&](Scene s, LoadSceneMode m) {
    notices.push_back(s.name + (m == LoadSceneMode::Single ? ":whole" : ":ontop"));
  });

  SceneManager::Load("First");
  Frames(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
  Object* kept = W().Create("kept");
  // Created while First is active, so without this call the whole load of Second would remove it.
  W().KeepAlive(kept);
  // A Ref can be tested after its object is gone, which the check after the switch needs. The
  // plain ticker pointer must not be used past that point.
  Ref<Object> a = W().Find("A");
  ASSERT_TRUE(a);
  Ticker* ticker = a->GetComponent<Ticker>();
  Frames(2);
  EXPECT_GT(ticker->ticks, 0);
  // Only A carries a Ticker; B has just a Pointer, so one routine is the whole count.
  EXPECT_EQ(Routines::Count(), 1u);

  auto op = SceneManager::LoadAsync("Second");
  // Cleared before any frame runs. The load then waits at 0.9 with First still active, and one
  // frame after the flag is set again it completes.
  op->allowSceneActivation = false;
  Frames(5);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.f);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
  EXPECT_FALSE(a);                        // the first scene went
  EXPECT_EQ(Routines::Count(), 0u);       // and its routines with it
  EXPECT_NE(W().Find("kept"), nullptr);   // kept alive
  EXPECT_NE(W().Find("second"), nullptr);

  SceneManager::Load("Overlay", LoadSceneMode::Additive);
  Frames(2);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
  EXPECT_EQ(SceneManager::LoadedScenes().size(), 2u);
  EXPECT_NE(W().Find("second"), nullptr);
  // No frame runs between this and the lookup, so unloading has to take effect within the call.
  SceneManager::Unload("Overlay");
  EXPECT_EQ(W().Find("overlay"), nullptr);
  // The held load is reported once, when it activates, and the unload adds no entry.
  EXPECT_EQ(notices, (std::vector<std::string>{"First:whole", "Second:whole", "Overlay:ontop"}));
}

TEST_F(CloneAndSceneTest, UnknownSceneFailsWithAnError) {
  Log::Capture cap;
  auto op = SceneManager::LoadAsync("Nowhere");
  // The operation is already marked failed when it is returned, before any frame.
  EXPECT_TRUE(op->failed);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "Nowhere"));
}

// Every scene and template under assets/ and samples/ reads without an error or a warning.
TEST_F(CloneAndSceneTest, EverySceneAndTemplateInAssetsLoads) {
  testing_support::SamplesRoot samples;
  int files = 0;
  for (const char* folder : {"scenes", "templates"}) {
    for (const std::string& path : Assets::List(folder, {".json"})) {
      ++files;
      Log::Capture cap;
      EXPECT_NO_THROW(SceneFile::Read(path)) << path;
      for (const auto& [level, line] : cap.Lines())
        EXPECT_TRUE(level != LogLevel::Warning && level != LogLevel::Error) << path << ": " << line;
    }
  }
  // With an empty listing the loops above would check nothing and still pass.
  EXPECT_GT(files, 0);
}

}  // namespace
