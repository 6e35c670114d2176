// Window events pushed through SDL's own queue, read back and translated the
// way the app's frame loop does it, then routed to objects by the pointer router.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/HitArea.h"
#include "platform/core/View.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/SdlInput.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using Seen = std::vector<std::string>;

class PointerLog : public Component {
 public:
  Seen seen;
  void OnPointerDown(const PointerEvent& e) override { seen.push_back("down " + Where(e)); }
  void OnPointerDrag(const PointerEvent& e) override {
    // one entry per drag position, not per frame
    if (seen.empty() || seen.back() != "drag " + Where(e)) seen.push_back("drag " + Where(e));
  }
  void OnPointerUp(const PointerEvent& e) override { seen.push_back("up " + Where(e)); }
  void OnPointerClick(const PointerEvent&) override { seen.push_back("click"); }
  static std::string Where(const PointerEvent& e) {
    return std::to_string(static_cast<int>(e.screen.x + 0.5f)) + "," + std::to_string(static_cast<int>(e.screen.y + 0.5f));
  }
};

struct SdlInputTest : testing_support::EngineFixture {
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SdlInput::Reset();
    View::SetScreenSize(1280, 720);
  }
  void TearDown() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    SdlInput::Reset();
    EngineFixture::TearDown();
  }

  // A button of 4 x 4 world units round the middle of the screen (640, 360).
  static PointerLog* Button() {
    Object* o = W().Create("button");
    o->AddComponent<BoxHitArea>()->size = {4, 4};
    return o->AddComponent<PointerLog>();
  }

  static void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.touchId = touch;
    ev.tfinger.fingerId = id;
    ev.tfinger.x = x;
    ev.tfinger.y = y;
    ev.tfinger.pressure = 1;
    SDL_PushEvent(&ev);
  }
  // What SDL adds for the first finger on a touch screen: the same gesture as mouse events.
  static void MouseButton(Uint32 type, int x, int y, Uint32 which) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.which = which;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.button.clicks = 1;
    ev.button.x = x;
    ev.button.y = y;
    SDL_PushEvent(&ev);
  }
  static void MouseMotion(int x, int y, Uint32 which) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.which = which;
    ev.motion.x = x;
    ev.motion.y = y;
    SDL_PushEvent(&ev);
  }
  // The app's frame: every queued event translated, then one engine frame.
  static void Frame() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) SdlInput::Translate(ev);
    Frames(1);
  }
};

TEST_F(SdlInputTest, AFingerPressesDragsAndReleasesOnceEvenWithTheMouseEventsSdlMakesUpFromIt) {
  PointerLog* b = Button();
  Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  MouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, SDL_TOUCH_MOUSEID);
  Frame();
  EXPECT_TRUE(Input::PointerHeld());
  Finger(SDL_FINGERMOTION, 1, 0.55f, 0.5f);
  MouseMotion(704, 360, SDL_TOUCH_MOUSEID);
  Frame();
  Finger(SDL_FINGERMOTION, 1, 0.55f, 0.55f);
  MouseMotion(704, 396, SDL_TOUCH_MOUSEID);
  Frame();
  Finger(SDL_FINGERUP, 1, 0.55f, 0.55f);
  MouseButton(SDL_MOUSEBUTTONUP, 704, 396, SDL_TOUCH_MOUSEID);
  Frame();
  Frame();
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(b->seen, (Seen{"down 640,360", "drag 704,360", "drag 704,396", "up 704,396", "click"}));
}

TEST_F(SdlInputTest, OnlyTheFirstFingerDrivesThePointer) {
  PointerLog* b = Button();
  Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  Frame();
  // a second finger lands, moves and lifts far away while the first stays down
  Finger(SDL_FINGERDOWN, 2, 0.05f, 0.05f);
  Frame();
  Finger(SDL_FINGERMOTION, 2, 0.1f, 0.1f);
  Frame();
  Finger(SDL_FINGERUP, 2, 0.1f, 0.1f);
  Frame();
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), (Vec2{640, 360}));
  Finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
  Frame();
  EXPECT_EQ(b->seen, (Seen{"down 640,360", "drag 640,360", "up 640,360", "click"}));
  // once it is up, the next finger down is the pointer again
  Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f);
  Frame();
  EXPECT_TRUE(Input::PointerHeld());
}

TEST_F(SdlInputTest, TheMouseDrivesTheSamePointerAndTouchesMadeUpFromItAreDropped) {
  PointerLog* b = Button();
  MouseMotion(600, 300, 0);
  Frame();
  MouseButton(SDL_MOUSEBUTTONDOWN, 600, 300, 0);
  Finger(SDL_FINGERDOWN, 0, 600.f / 1280, 300.f / 720, SDL_MOUSE_TOUCHID);
  Frame();
  MouseMotion(660, 300, 0);
  Frame();
  MouseButton(SDL_MOUSEBUTTONUP, 660, 300, 0);
  Finger(SDL_FINGERUP, 0, 660.f / 1280, 300.f / 720, SDL_MOUSE_TOUCHID);
  Frame();
  EXPECT_EQ(b->seen, (Seen{"down 600,300", "drag 660,300", "up 660,300", "click"}));
  // a right click is not the pointer
  MouseButton(SDL_MOUSEBUTTONDOWN, 640, 360, 0);
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    if (ev.type == SDL_MOUSEBUTTONDOWN) ev.button.button = SDL_BUTTON_RIGHT;
    SdlInput::Translate(ev);
  }
  Frames(1);
  EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(SdlInputTest, EscapeAndTheAndroidBackKeyAreTheBackKeyAndAHeldKeyIsOnePress) {
  auto key = [](SDL_Keycode k, Uint8 repeat) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.state = SDL_PRESSED;
    ev.key.repeat = repeat;
    ev.key.keysym.sym = k;
    return SdlInput::Translate(ev);
  };
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    EXPECT_TRUE(key(k, 0));
    EXPECT_TRUE(Input::BackPressed()) << SDL_GetKeyName(k);
    Frames(1);
    key(k, 1);  // the key held down repeats
    EXPECT_FALSE(Input::BackPressed()) << SDL_GetKeyName(k);
  }
  EXPECT_FALSE(key(SDLK_SPACE, 0));
  EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
