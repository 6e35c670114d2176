#include "platform/runtime/Runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/asset/Assets.h"
#include "platform/asset/DataFolder.h"
#include "platform/audio/Audio.h"
#include "platform/automation/Screenshot.h"
#include "platform/automation/Script.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Check.h"
#include "platform/core/DebugRect.h"
#include "platform/core/System.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/input/PointerRouter.h"
#include "platform/physics/ColliderView.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/random/Random.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlConvert.h"
#include "platform/routine/Routine.h"
#include "platform/runtime/Display.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Storage.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasSystem.h"

namespace engine {

// What a program run adds to the runtime: the display, the script and the loop's counters.
struct Runtime::Host {
  GameHooks hooks;
  Display display;
  std::unique_ptr<ScriptRunner> runner;
  bool started = false;   // Init got as far as the display
  bool locked = false;    // the data folder is ours
  bool quitAsked = false; // the window was closed
  int exitCode = 0;
  long frame = 0;
  double lastSeconds = 0;
};

Runtime::Runtime() : previous_(current_) {
  current_ = this;
  Build();
}

Runtime::~Runtime() {
  Runtime* outer = current_;
  current_ = this;
  Teardown();
  if (outer == this) {
    current_ = previous_;
  } else {
    // A newer runtime outlives this one: it falls back on this one's predecessor.
    current_ = outer;
    for (Runtime* r = outer; r; r = r->previous_)
      if (r->previous_ == this) {
        r->previous_ = previous_;
        break;
      }
  }
}

void Runtime::Build() {
  world_.reset(new World());
  time_ = std::make_unique<TimeState>();
  input_ = std::make_unique<InputState>();
  accumulator_ = 0;
  clearColor_ = kDefaultClearColor;
  // The order of this list is the order of every frame step, drawing included:
  // the mixer steps its voices before anything else moves (as it always has),
  // physics steps in the fixed steps, the flat debug rectangles lie under the
  // art, the interface is drawn over the world, and the collider outlines of
  // physics scenes over everything.
  audio_ = Audio::MakeSystem();
  physics_.reset(new PhysicsWorld());
  debugRects_.reset(new DebugRectSystem());
  render_.reset(new RenderSystem());
  canvas_.reset(new CanvasSystem());
  colliderViews_.reset(new ColliderViewSystem());
  systems_ = {audio_.get(), physics_.get(), debugRects_.get(), render_.get(), canvas_.get(), colliderViews_.get()};
}

void Runtime::Teardown() {
  // Runs while this runtime is the current one, so that the components' last
  // hooks find their systems.
  Routines::StopAll();
  world_->Clear();
  ENGINE_CHECK(world_->ObjectCount() == 0 && Routines::Count() == 0, "a cleared runtime holds no object and no routine");
  SceneManager::Reset();
  for (auto it = stateOrder_.rbegin(); it != stateOrder_.rend(); ++it) states_[*it].reset();
  stateOrder_.clear();
  systems_.clear();
  colliderViews_.reset();
  canvas_.reset();
  render_.reset();
  debugRects_.reset();
  physics_.reset();
  audio_.reset();
  world_.reset();
}

size_t Runtime::NextSlot() {
  static size_t next = 0;
  return next++;
}

Runtime& Runtime::MakeDefault() {
  // Lives to the end of the process: objects may leave it during static destruction.
  static Runtime* r = new Runtime();
  current_ = r;
  return *r;
}

void Runtime::Restart() {
  Runtime& r = Current();
  r.Teardown();
  r.Build();
}

// ---- the frame --------------------------------------------------------------

void Runtime::Simulate(float realDelta) {
  ENGINE_CHECK(!Time::InFixedStep(), "a frame starts outside the fixed steps");
  World& w = *world_;
  Time::BeginFrame(realDelta);
  PointerRouter::Route();

  accumulator_ += Time::DeltaTime();
  // Never more than a handful of steps in one frame, so a slow frame cannot snowball.
  int steps = 0;
  while (accumulator_ >= Time::kFixedStep - 1e-9 && steps < 8) {
    accumulator_ -= Time::kFixedStep;
    ++steps;
    Time::SetInFixedStep(true);
    w.RunFixedHooks();
    for (EngineSystem* s : systems_) s->FixedStep(Time::kFixedStep);
    Time::SetInFixedStep(false);
  }
  if (steps == 8) accumulator_ = 0;

  w.RunStartAndUpdate();
  for (EngineSystem* s : systems_) s->Update(Time::DeltaTime());
  Routines::ResumeDue();
  w.RunLateUpdate();
  for (EngineSystem* s : systems_) s->LateUpdate(Time::DeltaTime());
}

void Runtime::Draw(DrawTarget target) {
  SDL_Renderer* r = SdlRendererOf(target);
  if (!r) return;
  auto b = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); };
  SDL_SetRenderDrawColor(r, b(clearColor_.r), b(clearColor_.g), b(clearColor_.b), 255);
  SDL_RenderClear(r);
  for (EngineSystem* s : systems_) s->Draw(target);
}

void Runtime::EndFrame() {
  world_->ProcessDestruction();
  SceneManager::Process();
  for (EngineSystem* s : systems_) s->EndFrame();
  Input::BeginFrame();
}

// ---- the program's steps ----------------------------------------------------

bool Runtime::Fail(int code, const std::string& message) {
  if (!message.empty()) std::fprintf(stderr, "pello: %s\n", message.c_str());
  host_->exitCode = code;
  return false;
}

bool Runtime::Init(int argc, char** argv, const GameHooks& hooks) {
  host_ = std::make_unique<Host>();
  host_->hooks = hooks;
  AppOptions& o = options_;
  std::string error;
  if (!ParseOptions(argc, argv, o, error)) {
    std::fprintf(stderr, "pello: %s\n%s", error.c_str(), Usage().c_str());
    host_->exitCode = 2;
    return false;
  }
  if (o.version) {
    std::printf("%s %s\n", hooks.name.c_str(), PELLO_VERSION);
    return false;
  }
  std::string dataError;
  DataFolder::Found data = DataFolder::Find(o.gameData, dataError);
  if (o.help) {
    if (!o.dataDir.empty()) Storage::SetDataDir(o.dataDir);
    std::string roots;
    for (const auto& r : data.roots) roots += (roots.empty() ? "" : ", ") + r.string();
    std::printf("%s\nGame data: %s\nSave folder: %s\n", Usage().c_str(),
                data.roots.empty() ? ("none (" + dataError + ")").c_str() : (roots + " (from " + data.from + ")").c_str(),
                Storage::DataDir().string().c_str());
    return false;
  }
  if (data.roots.empty()) return Fail(2, dataError);
  Assets::SetRoots(data.roots);

  // The automation script, read and checked before anything opens.
  if (!o.script.empty()) {
    std::string text, why;
    if (!Script::ReadFile(o.script, text, why)) return Fail(2, why);
    auto parsed = Script::Parse(text);
    if (!parsed.ok()) return Fail(2, o.script + ": " + parsed.error);
    host_->runner = std::make_unique<ScriptRunner>(std::move(parsed.actions));
  }
  if (o.headless && o.frames < 0 && !host_->runner) o.frames = 300;

  // SDL, the sound device and the display.
  host_->started = true;
  if (!host_->display.Open(hooks.name, o, error)) return Fail(1, error);
  Audio::OpenDevice();
  {
    int w = 0, h = 0;
    host_->display.OutputSize(w, h);
    View::SetScreenSize(w, h);
  }

  Random::Seed(o.seedGiven ? o.seed : static_cast<uint64_t>(SDL_GetPerformanceCounter()));
  if (!o.dataDir.empty()) Storage::SetDataDir(o.dataDir);
  // One process per data folder: a second one would race the first one's saves.
  std::string lockError;
  if (!Storage::LockDataDir(lockError)) return Fail(3, lockError);
  host_->locked = true;
  if (!o.lang.empty()) Device::OverrideLanguage(o.lang);
  if (!o.culture.empty()) Device::OverrideCulture(o.culture);
  if (!o.assets.empty()) {
    std::vector<std::filesystem::path> roots{o.assets};
    for (const auto& r : Assets::Roots()) roots.push_back(r);
    Assets::SetRoots(std::move(roots));
  }

  // The game's scenes and the first one.
  SceneFile::RegisterLoader();
  SceneManager::RegisterFolder("scenes");
  if (hooks.setup) hooks.setup(o);
  if (!o.scene.empty()) {
    bool ok = hooks.startIn ? hooks.startIn(o.scene) : SceneManager::Exists(o.scene);
    if (!ok) return Fail(2, "unknown scene " + o.scene);
    if (!hooks.startIn) SceneManager::Load(o.scene);
  } else if (!hooks.firstScene.empty()) {
    SceneManager::Load(hooks.firstScene);
  }
  // The first load activates at the end of the first frame.
  EndFrame();
  host_->lastSeconds = host_->display.Seconds();
  return true;
}

void Runtime::Event(const InputEvent& e) {
  if (e.kind == InputEvent::Kind::Quit) {
    if (host_) host_->quitAsked = true;
    return;
  }
  ApplyInputEvent(e);
}

bool Runtime::Iterate() {
  Host& h = *host_;
  const AppOptions& o = options_;
  ScriptRunner* runner = h.runner.get();
  InputEvent e;
  while (!h.quitAsked && PollInputEvent(e, View::ScreenWidth(), View::ScreenHeight())) Event(e);
  if (h.quitAsked) return false;
  {
    int w = 0, hgt = 0;
    h.display.OutputSize(w, hgt);
    View::SetScreenSize(w, hgt);
  }
  if (runner && !runner->BeforeFrame()) {
    std::fprintf(stderr, "pello: %s\n", runner->Error().c_str());
    h.exitCode = 1;
    return false;
  }
  float dt;
  if (o.headless) {
    dt = static_cast<float>(o.frameTime);
  } else {
    double now = h.display.Seconds();
    dt = static_cast<float>(now - h.lastSeconds);
    h.lastSeconds = now;
  }
  Simulate(dt);
  bool lastFrame = (o.frames > 0 && h.frame + 1 >= o.frames) || (runner && runner->Quit()) || Device::QuitRequested() ||
                   (runner && o.headless && runner->Finished());
  // Headless runs may skip drawing some frames; a frame someone looks at is always drawn.
  bool draw = !o.headless || o.drawEvery <= 1 || h.frame % o.drawEvery == 0 || lastFrame ||
              (runner && runner->WantsPicture());
  SDL_Renderer* renderer = h.display.Renderer();
  if (draw) Draw(DrawTarget(renderer));
  if (runner) runner->AfterDraw(renderer);
  if (lastFrame && !o.screenshot.empty() && !Screenshot::Save(renderer, o.screenshot)) {
    std::fprintf(stderr, "pello: could not write the screenshot %s\n", o.screenshot.c_str());
    h.exitCode = 1;
  }
  if (lastFrame && runner && Device::QuitRequested() && !runner->Quit() && !runner->Finished())
    std::printf("pello: the app quit at script line %d\n", runner->CurrentLine());
  h.display.Present();
  EndFrame();
  bool going = !lastFrame;
  if (runner && !runner->AfterFrame()) {
    std::fprintf(stderr, "pello: %s\n", runner->Error().c_str());
    h.exitCode = 1;
    going = false;
  }
  ++h.frame;
  return going;
}

int Runtime::Quit() {
  if (!host_) return 0;
  Host& h = *host_;
  int code = h.exitCode;
  if (h.started) {
    if (h.runner && code == 0 && !h.runner->Error().empty()) {
      std::fprintf(stderr, "pello: %s\n", h.runner->Error().c_str());
      code = 1;
    }
    if (options_.headless && code == 0 && SceneFile::LoadErrors() > 0) {
      std::fprintf(stderr, "pello: %d scene or template file(s) failed to load (see the log)\n", SceneFile::LoadErrors());
      code = 1;
    }
    if (h.locked && h.hooks.shutdown) h.hooks.shutdown();
    // The objects go while the display and the sound device they use are still open.
    Routines::StopAll();
    world_->Clear();
    Audio::CloseDevice();
    h.display.Close();
    if (h.locked) Storage::UnlockDataDir();
  }
  host_.reset();
  return code;
}

int Runtime::Run(int argc, char** argv, const GameHooks& hooks) {
  if (Init(argc, argv, hooks))
    while (Iterate()) {
    }
  return Quit();
}

}  // namespace engine
