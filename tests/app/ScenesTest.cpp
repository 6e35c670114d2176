#include <gtest/gtest.h>

#include "app/scenes/Fade.h"
#include "app/scenes/LoadingGif.h"
#include "app/scenes/ManagerScenes.h"
#include "app/scenes/OverlayScene.h"
#include "app/scenes/ScreenResizeListener.h"
#include "app/scenes/ScreenResolution.h"
#include "app/scenes/Transition.h"
#include "platform/core/View.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Samples.h"

using engine::Color;
using engine::LoadSceneMode;
using engine::SceneManager;

namespace {

// Keeps the order LoadedScenes gives, and callers compare whole vectors, so load order is part of
// what they check.
std::vector<std::string> LoadedNames() {
  std::vector<std::string> out;
  for (auto& s : SceneManager::LoadedScenes()) out.push_back(s.name);
  return out;
}

// Compares channel by channel with a little slack, since a colour reached by blending may miss its
// target by float rounding.
void ExpectNear(Color a, Color b) {
  EXPECT_NEAR(a.r, b.r, 1e-5);
  EXPECT_NEAR(a.g, b.g, 1e-5);
  EXPECT_NEAR(a.b, b.b, 1e-5);
  EXPECT_NEAR(a.a, b.a, 1e-5);
}

// Keeps the last colour its image had when the object went.
struct LastColour : engine::Component {
  // Points at a variable the test owns. Both pointers must be set before the object is destroyed,
  // as OnDestroy follows them unchecked.
  Color* out = nullptr;
  engine::Image* sprite = nullptr;
  void OnDestroy() override { *out = sprite->color; }
};

struct ScenesTest : testing_support::EngineFixture {
  void SetUp() override {
    EngineFixture::SetUp();
    SceneManager::RegisterFolder("scenes");
    // The lambdas run later, at load time, so they capture the name by value. The one object each
    // scene makes, such as "in A", is how tests tell whether that scene is present.
    for (const char* name : {"A", "B", "C"})
      SceneManager::RegisterBuilder(name, [name](int) { engine::World::Get().Create(std::string("in ") + name); });
    for (const char* name : {"Overlay1", "Overlay2"})
      SceneManager::RegisterBuilder(name, [name](int) {
        // The object bears the scene's name, so Find("Overlay1") shows whether that overlay is
        // still there.
        auto* o = engine::World::Get().Create(name)->AddComponent<OverlayScene>();
        o->SceneName = name;
      });
    // Must come before a test's first load, because the first scene loaded after it counts as
    // active even when it is additive.
    ManagerScenes::Initialize();
    // The field is static, so a target left by an earlier test would otherwise carry over.
    Transition::SceneToLoad = "MenuScene";
  }
  // Loads a scene in place of the others and runs the two frames that let it become live, so
  // callers can check the result straight away.
  void LoadWhole(const std::string& name) {
    SceneManager::Load(name);
    Frames(2);
  }
  static Transition* Running() { return W().FindObjectOfType<Transition>(); }
};

TEST_F(ScenesTest, EveryAppSceneFileReads) {
  engine::SceneFile::RegisterLoader();  // scenes name templates, as the app's start registers
  testing_support::SamplesRoot samples;   // and the samples' scenes, as pello-samples has them
  for (const std::string& path : engine::Assets::List("scenes", {".json"})) {
    // A file that fails does not stop the loop, so one run names every unreadable scene.
    EXPECT_NO_THROW(engine::SceneFile::Read(path)) << path;
  }
}

TEST_F(ScenesTest, ActiveSceneIsTheFirstSceneThenOnlyWholeLoads) {
  SceneManager::Load("Overlay1", LoadSceneMode::Additive);
  Frames(2);
  EXPECT_EQ(ManagerScenes::ActiveScene, "Overlay1") << "at start the first scene counts, whatever its mode";
  LoadWhole("A");
  EXPECT_EQ(ManagerScenes::ActiveScene, "A");
  // Tries both ways of adding a scene, directly and through ManagerScenes. Neither may move the
  // active scene off A, and Overlay1 is gone from the final list because A was loaded whole.
  SceneManager::Load("B", LoadSceneMode::Additive);
  ManagerScenes::LoadSceneAdditive("C");
  Frames(2);
  EXPECT_EQ(ManagerScenes::ActiveScene, "A");
  EXPECT_EQ(ManagerScenes::ActiveSceneObject.name, "A");
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(ScenesTest, TransitionCoversLoadsUncoversAndDropsRequestsWhileItsSceneIsLoaded) {
  LoadWhole("A");
  Transition::Load("B");
  Frames(2);
  Transition* tr = Running();
  ASSERT_NE(tr, nullptr);
  // Held as Refs because the transition destroys these objects during the loop below; a Ref then
  // tests false, where a raw pointer would dangle.
  engine::Ref<engine::Image> cover = tr->_fadeImage;
  engine::Ref<engine::Object> spinner = tr->_loadingGif;
  ASSERT_TRUE(cover && spinner);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
  float before = cover->color.a;
  Frames(5);
  EXPECT_GT(cover->color.a, before) << "covering";
  EXPECT_EQ(cover->color.r, cover->color.a) << "all four channels move together";

  Transition::Load("C");  // a transition is under way: dropped
  Frames(1);
  EXPECT_EQ(Transition::SceneToLoad, "B");
  // A dropped request must leave no second Transition object behind, besides leaving the target
  // alone.
  EXPECT_EQ(W().FindObjectsOfType<Transition>().size(), 1u);

  int spinnerFrames = 0;
  bool reachedB = false;
  // Ends when the transition is gone; the limit of 120 frames, 2 s at 60 a second, keeps a stuck
  // one from hanging the test.
  for (int f = 0; f < 120 && Running(); ++f) {
    Frames(1);
    if (spinner && spinner->ActiveSelf()) {
      ++spinnerFrames;
      EXPECT_FLOAT_EQ(cover->color.a, 1) << "the spinner shows only while the screen is covered";
    }
    // The flag limits these checks to the first frame on which B is active, when the transition
    // must still be there to fade back.
    if (SceneManager::ActiveSceneName() == "B" && !reachedB) {
      reachedB = true;
      EXPECT_EQ(W().Find("in A"), nullptr);
      EXPECT_NE(Running(), nullptr) << "the transition outlives the whole-scene load";
    }
  }
  EXPECT_TRUE(reachedB);
  EXPECT_GE(spinnerFrames, 1);
  EXPECT_EQ(Running(), nullptr) << "destroyed after the fade back";
  EXPECT_EQ(ManagerScenes::ActiveScene, "B");
  EXPECT_NE(W().Find("in B"), nullptr);
}

TEST_F(ScenesTest, TheFadeBackEndsFullyClearAndTheCoverTakesItsFadeTime) {
  LoadWhole("A");
  Transition::Load("B");
  Frames(2);  // the "Transition" scene is live
  engine::Ref<engine::Image> cover = Running()->_fadeImage;
  // Starts opaque white, so a clear colour at the end can only have been written by the keeper as
  // the cover was destroyed.
  Color last(1, 1, 1, 1);
  auto* keeper = cover->obj().AddComponent<LastColour>();
  keeper->out = &last;
  keeper->sprite = cover.Get();
  int coverFrames = 0;
  while (cover && cover->color.a < 1 && coverFrames < 100) {
    Frames(1);
    ++coverFrames;
  }
  // 0.42 s at 60 frames a second
  EXPECT_NEAR(coverFrames, 26, 2);
  for (int f = 0; f < 100 && Running(); ++f) Frames(1);
  EXPECT_EQ(Running(), nullptr);
  // Compared exactly: the fade has to land on its end colour, not stop a frame short of it.
  EXPECT_EQ(last, Color(0, 0, 0, 0));
}

TEST_F(ScenesTest, TwoRequestsBeforeTheFirstTransitionSceneLoadsBothGoToTheSecondTarget) {
  LoadWhole("A");
  Transition::Load("B");
  Transition::Load("C");  // "Transition" is not loaded yet: not blocked
  EXPECT_EQ(Transition::SceneToLoad, "C");
  Frames(2);
  // Both requests made a transition, but they share the one static target, which the second call
  // overwrote with "C". B is therefore never the scene they end on.
  EXPECT_EQ(W().FindObjectsOfType<Transition>().size(), 2u);
  for (int f = 0; f < 200 && Running(); ++f) Frames(1);
  EXPECT_EQ(ManagerScenes::ActiveScene, "C");
  EXPECT_EQ(W().Find("in B"), nullptr);
}

TEST_F(ScenesTest, SpinnerTurnsThirtyDegreesClockwiseEveryTenthOfASecondAtMostOnceAFrame) {
  auto* gif = W().Create("gif")->AddComponent<LoadingGif>();
  Frames(60);  // 1 s: a step each time more than 0.1 s has gathered
  // -270 is nine steps of 30 degrees. The slack admits eight to ten, since rounding decides
  // whether six frames of 1/60 s come to more than 0.1 s.
  EXPECT_NEAR(gif->obj().LocalRotation(), -270, 30.5);
  EXPECT_LT(gif->obj().LocalRotation(), -200);
  gif->obj().SetLocalRotation(0);
  gif->_t = 0;
  // A frame of 0.09 s now spans four whole intervals of 0.02 s, yet may turn the spinner only
  // once: ten frames less the first give 9 × -30 = -270.
  gif->_time = 0.02f;
  Frames(10, 0.09f);  // frames longer than a step: still one step a frame, none on the first
  EXPECT_FLOAT_EQ(gif->obj().LocalRotation(), -270);
}

struct FadeFixture : ScenesTest {
  Fade* fade = nullptr;
  engine::SpriteRenderer *standard = nullptr, *additive = nullptr;
  void SetUp() override {
    ScenesTest::SetUp();
    fade = MakeFade("Fade", standard, additive);
  }
  // Builds a Fade with its two images as children and hands the images back through the reference
  // parameters. Activating the root last runs the hook with both image fields already set.
  static Fade* MakeFade(const std::string& name, engine::SpriteRenderer*& s, engine::SpriteRenderer*& a) {
    auto* root = W().Create(name);
    root->SetActive(false);  // fields are set before its creation hook runs
    s = W().Create("Standard", root)->AddComponent<engine::SpriteRenderer>();
    a = W().Create("Additive", root)->AddComponent<engine::SpriteRenderer>();
    a->blend = engine::BlendMode::Additive;
    auto* f = root->AddComponent<Fade>();
    f->_imageStandard = s;
    f->_imageAdditive = a;
    root->SetActive(true);
    return f;
  }
};

TEST_F(FadeFixture, TheFirstFadeStaysForTheWholeRunAndACopyRemovesItself) {
  EXPECT_EQ(Fade::Instance.Get(), fade);
  EXPECT_FALSE(standard->Enabled());
  EXPECT_FALSE(additive->Enabled());
  engine::SpriteRenderer *s2, *a2;
  Fade* copy = MakeFade("Fade2", s2, a2);
  // The copy removes itself within this frame, so copy, s2 and a2 must not be used after it.
  Frames(1);
  EXPECT_EQ(W().Find("Fade2"), nullptr);
  (void)copy;
  LoadWhole("A");
  EXPECT_EQ(Fade::Instance.Get(), fade);
  EXPECT_NE(W().Find("Fade"), nullptr);
}

TEST_F(FadeFixture, FlashRaisesHoldsFallsAndEndsShownOnlyFromAVisibleStart) {
  struct Case {
    Fade::Option option;
    Color start;
    bool shownAtEnd;
  };
  const Color peak(1, 0, 0, 1);
  // The start alphas 0.04 and 0.05 sit on either side of the cutoff: from 0.04 the image is hidden
  // at the end, from 0.05 it stays shown.
  for (Case c : {Case{Fade::Option::Standard, Color(1, 0, 0, 0), false},
                 Case{Fade::Option::Standard, Color(1, 1, 1, 0.05f), true},
                 Case{Fade::Option::Additive, Color(0, 0, 0, 0.04f), false},
                 Case{Fade::Option::Both, Color(0, 0, 1, 0.5f), true}}) {
    // Option::Both is expected to use the additive image alone, so the standard one counts as the
    // other and must stay off.
    engine::SpriteRenderer* image = c.option == Fade::Option::Standard ? standard : additive;
    engine::SpriteRenderer* other = c.option == Fade::Option::Standard ? additive : standard;
    std::vector<std::string> calls;
    auto h = fade->FadeTo(c.start, peak, c.option, 0.1f, 0.2f, [&] { calls.push_back("raised"); },
                          [&] { calls.push_back("held"); }, [&] { calls.push_back("ended"); });
    EXPECT_TRUE(image->Enabled());
    EXPECT_FALSE(other->Enabled());
    // At 60 frames a second 7 frames are 0.117 s, just past the 0.1 s rise. The next 12 reach
    // 0.317 s, past the hold's end at 0.3 s, and the last 10 reach 0.483 s, past the fall's end at
    // 0.4 s.
    Frames(7);
    EXPECT_EQ(calls, std::vector<std::string>{"raised"});
    EXPECT_EQ(image->color, peak);
    Frames(12);
    EXPECT_EQ(calls.size(), 2u) << "holds 0.2 s";
    Frames(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"raised", "held", "ended"}));
    EXPECT_FALSE(h.IsRunning());
    ExpectNear(image->color, c.start);
    EXPECT_EQ(image->Enabled(), c.shownAtEnd) << c.start.a;
    // A visible start leaves its image on, which would break the next case's check that the other
    // image is off.
    image->SetEnabled(false);
  }
}

TEST_F(FadeFixture, TheHoldRunsInRealTimeWhileTheGameIsPausedAndEmptyCallbacksAreFine) {
  auto h = fade->FadeTo(Color(1, 1, 1, 0), Color(1, 1, 1, 1), Fade::Option::Standard, 0, 0.5f);
  engine::Time::SetTimeScale(0);
  // 35 frames are about 0.58 s of real time, enough for the 0.5 s hold although game time stands
  // still.
  Frames(35);
  engine::Time::SetTimeScale(1);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_FALSE(standard->Enabled());
}

TEST_F(ScenesTest, OnlyOneOverlayIsOpenAtATime) {
  LoadWhole("A");
  engine::Log::Capture log;
  ManagerScenes::LoadSceneOverlay("Overlay1");
  EXPECT_FALSE(log.Contains("Some overlay is already open"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Loading overlay"));
  Frames(2);
  // An ASSERT, because the next line indexes the list and must not run when it is empty.
  ASSERT_EQ(ManagerScenes::Overlays.size(), 1u);
  EXPECT_EQ(ManagerScenes::Overlays[0]->SceneName, "Overlay1");

  // Cleared before each new request so that the checks see only the messages of that request.
  log.Clear();
  ManagerScenes::LoadSceneOverlay("Overlay1");  // already open: dropped after the warning
  Frames(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Some overlay is already open"));
  EXPECT_FALSE(log.Contains("Loading overlay"));
  EXPECT_EQ(W().FindObjectsOfType<OverlayScene>().size(), 1u);

  log.Clear();
  ManagerScenes::LoadSceneOverlay("Overlay2");  // closes the open one first
  Frames(3);
  EXPECT_TRUE(log.Contains("Some overlay is already open"));
  EXPECT_TRUE(log.Contains("Loading overlay"));
  ASSERT_EQ(ManagerScenes::Overlays.size(), 1u);
  EXPECT_EQ(ManagerScenes::Overlays[0]->SceneName, "Overlay2");
  EXPECT_EQ(W().Find("Overlay1"), nullptr);
  EXPECT_NE(W().Find("in A"), nullptr) << "closing removes only the overlay's own objects";
  EXPECT_EQ(ManagerScenes::ActiveScene, "A");

  ManagerScenes::Overlays[0]->CloseOverlay();
  Frames(2);
  EXPECT_TRUE(ManagerScenes::Overlays.empty());
}

struct CameraFitTest : testing_support::EngineFixture {
  // The screen size is global, so it is put back for the tests that follow.
  void TearDown() override {
    engine::View::SetScreenSize(1280, 720);
    EngineFixture::TearDown();
  }
};

TEST_F(CameraFitTest, NarrowScreensZoomOutToKeepTheWidthUpToACap) {
  struct Case {
    int w, h;
    float halfHeight;
  };
  // The width is kept by holding halfHeight × aspect at 3.75 × 1.776 = 6.66. For 16:10 that gives
  // 6.66 / 1.6 = 4.1625; for 4:3 it gives 4.995, cut to 4.8. 16:9 is 1.778, just above 1.776, so
  // it does not zoom out.
  for (Case c : {Case{1024, 768, 4.8f},                      // 4:3 would need 4.995: capped
                 Case{1920, 1080, 3.75f},                    // 16:9 keeps 3.75
                 Case{2400, 1080, 3.75f},                    // wider keeps 3.75
                 Case{1600, 1000, 3.75f * 1.776f / 1.6f}}) {  // 16:10 zooms out a little
    engine::Runtime::Restart();
    // Set before the component is added, because the fit happens at that moment and no frame is
    // run here.
    engine::View::SetScreenSize(c.w, c.h);
    auto* camObj = W().Create("Main Camera");
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<engine::Camera>();
    // Differs from every expected value, so a match proves that the fit wrote it.
    cam->halfHeight = 2;
    auto* fit = camObj->AddComponent<ScreenResolution>();
    EXPECT_NEAR(cam->halfHeight, c.halfHeight, 1e-4) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(fit->_oldAspectRatio, static_cast<float>(c.w) / c.h);
    EXPECT_EQ(fit->_currentCamera.Get(), cam);
  }
}

TEST_F(CameraFitTest, TheDebugCameraIsUsedOnlyWithDebugOnAndNobodyRaisesTheResizeEvent) {
  engine::View::SetScreenSize(1024, 768);
  auto* mainCam = W().Create("Main Camera")->AddComponent<engine::Camera>();
  auto* debugObj = W().Create("Debug Camera");
  auto* debugCam = debugObj->AddComponent<engine::Camera>();
  debugObj->SetActive(false);

  int resized = 0;
  auto* listener = W().Create("listener")->AddComponent<ScreenResizeListener>();
  listener->_onResizeScreen.push_back([&] { ++resized; });

  for (bool debug : {false, true}) {
    auto* o = W().Create("fit");
    // Kept inactive until both debug fields are set, since the camera is chosen on activation.
    o->SetActive(false);
    auto* fit = o->AddComponent<ScreenResolution>();
    fit->_debugCamera = debugCam;
    fit->_debug = debug;
    engine::Log::Capture log;
    o->SetActive(true);
    EXPECT_EQ(fit->_currentCamera.Get(), debug ? debugCam : mainCam);
    EXPECT_EQ(log.Contains("cameraRatio: "), debug);
    EXPECT_EQ(log.Contains("_oldAspectRatio: "), debug);
  }
  // It was switched off above, so the debug pass must have turned it on as well as fitted it.
  EXPECT_TRUE(debugObj->ActiveSelf());
  EXPECT_FLOAT_EQ(debugCam->halfHeight, 4.8f);
  EXPECT_EQ(resized, 0);
  ScreenResolution::OnResizeCamera.Invoke();
  EXPECT_EQ(resized, 1);
  // A disabled listener must no longer pass the event on, so the count stays at 1.
  listener->SetEnabled(false);
  ScreenResolution::OnResizeCamera.Invoke();
  EXPECT_EQ(resized, 1);
}

TEST_F(CameraFitTest, AWindowThatChangesShapeIsFittedAgainAndTheListenersHearOfIt) {
  engine::View::SetScreenSize(1280, 720);
  auto* camObj = W().Create("Main Camera");
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<engine::Camera>();
  camObj->AddComponent<ScreenResolution>();
  int resized = 0;
  auto* listener = W().Create("listener")->AddComponent<ScreenResizeListener>();
  listener->_onResizeScreen.push_back([&] { ++resized; });
  struct Step {
    int w, h;
    float halfHeight;
    // A running total, not a count for the step: it rises only when the aspect ratio changes, so
    // going from 1024x768 to 2048x1536 leaves it at 1.
    int resized;
  };
  for (Step s : {Step{1280, 720, 3.75f, 0},     // the shape it was made for: nothing to do
                 Step{1024, 768, 4.8f, 1},      // made 4:3
                 Step{1024, 768, 4.8f, 1},      // a frame later, unchanged
                 Step{2048, 1536, 4.8f, 1},     // bigger, same shape
                 Step{2400, 1080, 3.75f, 2}}) {  // fullscreen on a wide screen
    engine::View::SetScreenSize(s.w, s.h);
    Frames(1);
    EXPECT_NEAR(cam->halfHeight, s.halfHeight, 1e-4) << s.w << "x" << s.h;
    EXPECT_EQ(resized, s.resized) << s.w << "x" << s.h;
  }
}

}  // namespace
