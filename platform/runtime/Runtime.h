#pragma once
// The one owner of a run of the engine: the world, the clock, the input, the
// scene manager's loads, the routines, the pointer router and the systems, in
// the order they run and draw. `main` makes one and drives it in steps:
//
//   engine::Runtime runtime;
//   if (runtime.Init(argc, argv, hooks)) while (runtime.Iterate()) {}
//   return runtime.Quit();
//
// Iterate() is one frame and never blocks beyond the display's vsync, so a
// browser's animation frame can call it just as well as the desktop loop.
// The static accessors (World::Get, Time, Input, SceneManager, the systems'
// Instance) read the current runtime: the most recently made one still alive.
// Tests make a fresh runtime per test.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DrawTarget.h"
#include "platform/core/Math.h"
#include "platform/runtime/Options.h"

namespace engine {

class CanvasSystem;
class ColliderViewSystem;
class DebugRectSystem;
class EngineSystem;
class PhysicsWorld;
class RenderSystem;
class World;
struct InputEvent;
struct TimeState;
struct InputState;

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The current runtime; tools and tests that made none get one that lives to the end of the process.
  static Runtime& Current() { return current_ ? *current_ : MakeDefault(); }
  // Tests: the current runtime drops everything it holds and starts afresh,
  // as if it had just been made.
  static void Restart();

  // Frame steps of a program. Init: options, script, display, data folder and
  // the first scene; false when the run ends before its first frame (Quit
  // gives the exit code). Event: one input event from the platform. Iterate:
  // the platform's pending events, then one frame; false once the run is over.
  // Quit: shutdown; the exit code.
  bool Init(int argc, char** argv, const GameHooks& hooks);
  void Event(const InputEvent& e);
  bool Iterate();
  int Quit();
  // The desktop program: Init, Iterate until the end, Quit.
  int Run(int argc, char** argv, const GameHooks& hooks);
  const AppOptions& Options() const { return options_; }

  // The frame itself, without a display (tests step it by hand).
  void Simulate(float realDelta);
  void Draw(DrawTarget target);
  void EndFrame();

  // What the runtime owns.
  World& GetWorld() { return *world_; }
  TimeState& Clock() { return *time_; }
  InputState& Pointer() { return *input_; }
  PhysicsWorld& Physics() { return *physics_; }
  RenderSystem& Render() { return *render_; }
  CanvasSystem& Canvas() { return *canvas_; }
  EngineSystem& Audio() { return *audio_; }
  DebugRectSystem& DebugRects() { return *debugRects_; }
  ColliderViewSystem& ColliderViews() { return *colliderViews_; }
  // Every system in the order the frame runs them (and draws them).
  const std::vector<EngineSystem*>& Systems() const { return systems_; }
  double FixedAccumulator() const { return accumulator_; }
  Color ClearColor() const { return clearColor_; }
  void SetClearColor(Color c) { clearColor_ = c; }

  // Per-run state of a module that keeps it private (its .cpp defines T):
  // made on first use, destroyed with the runtime, last made first.
  template <class T>
  T& State() {
    static const size_t slot = NextSlot();
    if (slot >= states_.size()) states_.resize(slot + 1);
    if (!states_[slot]) states_[slot] = MakeState<T>(slot);
    return *static_cast<T*>(states_[slot]->object);
  }

 private:
  struct StateBox {
    void* object = nullptr;
    void (*destroy)(void*) = nullptr;
    ~StateBox() {
      if (destroy) destroy(object);
    }
  };
  template <class T>
  std::unique_ptr<StateBox> MakeState(size_t slot) {
    auto box = std::make_unique<StateBox>();
    box->object = new T();
    box->destroy = [](void* p) { delete static_cast<T*>(p); };
    stateOrder_.push_back(slot);
    return box;
  }
  static size_t NextSlot();
  static Runtime& MakeDefault();
  struct Host;
  void Build();
  void Teardown();
  static constexpr Color kDefaultClearColor{0.55f, 0.8f, 0.95f, 1};
  bool Fail(int code, const std::string& message);

  static inline Runtime* current_ = nullptr;
  Runtime* previous_ = nullptr;
  std::vector<std::unique_ptr<StateBox>> states_;
  std::vector<size_t> stateOrder_;
  std::unique_ptr<World> world_;
  std::unique_ptr<TimeState> time_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<EngineSystem> audio_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<DebugRectSystem> debugRects_;
  std::unique_ptr<RenderSystem> render_;
  std::unique_ptr<CanvasSystem> canvas_;
  std::unique_ptr<ColliderViewSystem> colliderViews_;
  std::vector<EngineSystem*> systems_;
  double accumulator_ = 0;
  Color clearColor_ = kDefaultClearColor;
  AppOptions options_;
  std::unique_ptr<Host> host_;
};

}  // namespace engine
