#pragma once
// Plays an automation script against the running game, a frame at a time.
// Pointer actions and waits take frames; a screenshot is taken from the frame
// being drawn and a dump at the end of that frame.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/Script.h"

struct SDL_Renderer;

namespace engine {
class Object;

class ScriptRunner {
 public:
  explicit ScriptRunner(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

  // Start of a frame, before input is used. False once the script failed.
  bool BeforeFrame();
  // Writes the screenshots and dumps asked for this frame; a file that cannot
  // be written fails the script (Error() says which).
  void AfterDraw(SDL_Renderer* renderer);
  bool AfterFrame();
  // A screenshot is due this frame, so it must be drawn.
  bool WantsPicture() const { return !screenshots_.empty(); }
  // The line of the action last started (0 before the first).
  int CurrentLine() const { return currentLine_; }

  bool Finished() const { return next_ >= actions_.size() && pending_ == Pending::None; }
  bool Quit() const { return quit_; }
  const std::string& Error() const { return error_; }

  // Where an object is on screen; the interface layer adds its own answer.
  using Locator = std::function<std::optional<Vec2>(Object*)>;
  static void AddObjectLocator(Locator locator);
  static std::optional<Vec2> ScreenPointOf(Object* o);

 private:
  enum class Pending { None, Frames, Seconds, Scene, TapRelease };
  bool Fail(const ScriptAction& a, const std::string& why);
  Vec2 ScreenPoint(const ScriptAction& a) const;

  std::vector<ScriptAction> actions_;
  size_t next_ = 0;
  Pending pending_ = Pending::None;
  long framesLeft_ = 0;
  double until_ = 0;
  std::string scene_;
  Vec2 tapPoint_;
  int pendingLine_ = 0;
  int currentLine_ = 0;
  std::vector<std::string> screenshots_, dumps_;
  bool quit_ = false;
  std::string error_;
};

}  // namespace engine
