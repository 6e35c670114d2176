/*
 * Carries out parsed script actions in step with the game's frames. BeforeFrame first settles the
 * wait or tap in progress, then starts actions until one takes up the frame. Screenshots and dumps
 * are only queued there; AfterDraw and AfterFrame write them later in the same frame, so the
 * caller must run the three in that order. The first error is kept in error_ and stops the script.
 */
#include "platform/automation/ScriptRunner.h"

#include "platform/automation/Dump.h"
#include "platform/automation/Screenshot.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace engine {
namespace {
std::vector<ScriptRunner::Locator>& Locators() {
  static std::vector<ScriptRunner::Locator> l;
  return l;
}
}  // namespace

void ScriptRunner::AddObjectLocator(Locator locator) { Locators().push_back(std::move(locator)); }

std::optional<Vec2> ScriptRunner::ScreenPointOf(Object* o) {
  if (!o) return std::nullopt;
  // The locator added last is asked first, and the first one with an answer wins. If none knows
  // the object, its world position is used.
  for (auto it = Locators().rbegin(); it != Locators().rend(); ++it)
    if (auto p = (*it)(o)) return p;
  return View::WorldToScreen(o->Position2());
}

// Returns false so that BeforeFrame can pass the failure straight on.
bool ScriptRunner::Fail(const ScriptAction& a, const std::string& why) {
  error_ = "script line " + std::to_string(a.line) + ": " + why;
  Log::Error(error_);
  return false;
}

Vec2 ScriptRunner::ScreenPoint(const ScriptAction& a) const {
  return a.world ? View::WorldToScreen(a.point) : a.point;
}

bool ScriptRunner::BeforeFrame() {
  if (!error_.empty()) return false;
  using K = ScriptAction::Kind;
  // A wait in progress holds the script.
  switch (pending_) {
    case Pending::Frames:
      // Counts down once a frame, starting the frame after the wait began: "wait 3 frames" begun
      // in frame 10 lets the next action start in frame 13.
      if (--framesLeft_ > 0) return true;
      pending_ = Pending::None;
      break;
    case Pending::Seconds:
      // The small slack absorbs rounding, so a wait that ends right on a frame is not held one
      // frame longer.
      if (Time::RealTime() + 1e-9 < until_) return true;
      pending_ = Pending::None;
      break;
    case Pending::Scene:
      if (SceneManager::ActiveSceneName() == scene_ && !SceneManager::IsLoading()) {
        pending_ = Pending::None;
        break;
      }
      // Tested after the scene itself, so a scene that becomes active just as the time runs out
      // still counts.
      if (Time::RealTime() > until_) {
        ScriptAction a;
        a.kind = K::WaitScene;
        a.line = pendingLine_;
        return Fail(a, "scene " + scene_ + " was not active in time (active: " + SceneManager::ActiveSceneName() + ")");
      }
      return true;
    case Pending::TapRelease:
      // The release comes one frame after the press, so the game sees a frame with the pointer
      // down. It takes the frame for itself; the next action waits for the following one.
      Input::Release(tapPoint_);
      pending_ = Pending::None;
      return true;
    case Pending::None: break;
  }
  while (next_ < actions_.size()) {
    const ScriptAction& a = actions_[next_++];
    currentLine_ = a.line;
    switch (a.kind) {
      case K::WaitFrames:
        // "wait 0 frames" takes no time: the next action starts in this same frame.
        if (a.number < 1) continue;
        pending_ = Pending::Frames;
        framesLeft_ = static_cast<long>(a.number);
        return true;
      case K::WaitSeconds:
        pending_ = Pending::Seconds;
        until_ = Time::RealTime() + a.number;
        return true;
      case K::WaitScene:
        // A scene that is already active and settled costs no frame.
        if (SceneManager::ActiveSceneName() == a.text && !SceneManager::IsLoading()) continue;
        pending_ = Pending::Scene;
        scene_ = a.text;
        until_ = Time::RealTime() + a.number;
        pendingLine_ = a.line;
        return true;
      case K::Press: Input::Press(ScreenPoint(a)); return true;
      case K::Drag: Input::Move(ScreenPoint(a)); return true;
      case K::Release: Input::Release(ScreenPoint(a)); return true;
      case K::Tap:
        tapPoint_ = ScreenPoint(a);
        Input::Press(tapPoint_);
        pending_ = Pending::TapRelease;
        return true;
      case K::TapObject: {
        // Looked up when the action starts, not when the script is parsed. A missing or inactive
        // object fails at once, so a script must wait for it first.
        Object* o = World::Get().Find(a.text);
        if (!o || !o->ActiveInHierarchy()) return Fail(a, "no active object " + a.text);
        auto p = ScreenPointOf(o);
        if (!p) return Fail(a, "object " + a.text + " is not on screen");
        tapPoint_ = *p;
        Input::Press(tapPoint_);
        pending_ = Pending::TapRelease;
        return true;
      }
      case K::Back: Input::Back(); return true;
      case K::Screenshot: screenshots_.push_back(a.text); return true;
      case K::Dump: dumps_.push_back(a.text); return true;
      case K::Quit: quit_ = true; return true;
    }
  }
  return true;
}

void ScriptRunner::AfterDraw(SDL_Renderer* renderer) {
  for (auto& s : screenshots_) {
    // A failed write does not break off the frame; AfterFrame reports it by returning false.
    if (Screenshot::Save(renderer, s)) Log::Info("Screenshot written to " + s);
    else if (error_.empty()) error_ = "script line " + std::to_string(currentLine_) + ": could not write the screenshot " + s;
  }
  screenshots_.clear();
}

bool ScriptRunner::AfterFrame() {
  for (auto& d : dumps_)
    if (!Dump::Write(d) && error_.empty())
      error_ = "script line " + std::to_string(currentLine_) + ": could not write the dump " + d;
  dumps_.clear();
  return error_.empty();
}

}  // namespace engine
