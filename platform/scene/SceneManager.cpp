/*
 * Keeps a catalogue of scenes by name and turns load requests into objects in the world. LoadAsync
 * only queues an operation; Process, run once per frame, reads the files, then activates
 * operations from the front of the queue and fires the loaded event. The catalogue and its
 * listeners are shared by the whole program, while the queue, the loaded list and the active scene
 * belong to the current runtime. Callers follow a load through the operation they share with the
 * queue.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <map>

#include "platform/asset/Assets.h"
#include "platform/core/Check.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneFile.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

namespace engine {
namespace {
struct Entry {
  std::string path;
  std::function<void(int)> builder;
};
// The scenes the program knows and who listens for loads: the same for every runtime.
struct Catalogue {
  std::map<std::string, Entry> registry;
  Event<Scene, LoadSceneMode> loadedEvent;
};
Catalogue& C() {
  static Catalogue c;
  return c;
}
// The loads of one runtime.
struct Loads {
  std::vector<std::shared_ptr<SceneLoadOperation>> queue;
  std::vector<Scene> loaded;
  Scene active;
};
Loads& S() { return Runtime::Current().State<Loads>(); }
}  // namespace

void SceneManager::Register(const std::string& name, const std::string& assetPath) {
  // A null builder marks a file scene, which is how Process chooses between reading and building.
  // Registering a name again replaces its entry.
  C().registry[name] = {assetPath, nullptr};
}

void SceneManager::RegisterBuilder(const std::string& name, std::function<void(int)> build) {
  C().registry[name] = {"", std::move(build)};
}

void SceneManager::RegisterFolder(const std::string& folder) {
  for (const std::string& p : Assets::List(folder, {".json"})) {
    std::string name = std::filesystem::path(p).stem().string();
    // Names already taken are kept, so an explicit registration made earlier wins over
    // "scenes/Menu.json", whose name would be "Menu".
    if (!C().registry.count(name)) Register(name, p);
  }
}

bool SceneManager::Exists(const std::string& name) { return C().registry.count(name) > 0; }

std::vector<std::string> SceneManager::Names() {
  std::vector<std::string> n;
  for (auto& [k, v] : C().registry) n.push_back(k);
  return n;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->sceneName = name;
  op->mode = mode;
  op->requestFrame_ = Time::FrameCount();
  auto it = C().registry.find(name);
  if (it == C().registry.end()) {
    // An unknown name yields a finished, failed operation that never enters the queue, so callers
    // need no null check.
    Log::Error("Scene '" + name + "' is not registered");
    op->failed = true;
    op->isDone = true;
    op->progress = 1;
    return op;
  }
  // The builder is copied now, whereas a file's path is looked up when Process reads it.
  op->builder_ = it->second.builder;
  S().queue.push_back(op);
  return op;
}

void SceneManager::Unload(const std::string& name) {
  auto& loaded = S().loaded;
  for (auto it = loaded.begin(); it != loaded.end(); ++it) {
    if (it->name != name) continue;
    // The handle is copied first because erase invalidates the iterator. Only the first loaded
    // scene of that name goes.
    int h = it->handle;
    loaded.erase(it);
    World::Get().DestroyScene(h);
    if (S().active.handle == h) {
      // The longest-loaded remaining scene takes over, or the invalid handle 0 if none is left.
      // Its settings are not applied again.
      S().active = loaded.empty() ? Scene{} : loaded.front();
      World::Get().SetActiveScene(S().active.handle);
    }
    return;
  }
}

Scene SceneManager::ActiveScene() { return S().active; }
std::vector<Scene> SceneManager::LoadedScenes() { return S().loaded; }
bool SceneManager::IsLoading() { return !S().queue.empty(); }

Scene SceneManager::SceneOf(const Object* o) {
  if (!o) return {};
  for (auto& s : S().loaded)
    if (s.handle == o->SceneHandle()) return s;
  if (o->SceneHandle() == kPersistentScene) return {kPersistentScene, "KeepAlive"};
  return {};
}

Event<Scene, LoadSceneMode>& SceneManager::OnSceneLoaded() { return C().loadedEvent; }

void SceneManager::Process() {
  auto& q = S().queue;
  // Read every requested file (each op reads once).
  for (auto& op : q) {
    if (op->progress > 0 || op->failed || op->builder_) {
      if (op->builder_ && op->progress == 0) op->progress = 0.9f;
      continue;
    }
    auto it = C().registry.find(op->sceneName);
    try {
      op->data_ = SceneFile::Read(it->second.path);
      op->progress = 0.9f;
    } catch (const LoadError& e) {
      Log::Error(std::string("Scene '") + op->sceneName + "' failed to load: " + e.what());
      op->failed = true;
      op->isDone = true;
      op->progress = 1;
    }
  }
  // Failed loads leave before activation, so they neither block later ones nor trip the check
  // below.
  q.erase(std::remove_if(q.begin(), q.end(), [](auto& op) { return op->failed; }), q.end());
  // Activate in request order; a held load holds the ones behind it.
  while (!q.empty()) {
    auto op = q.front();
    // A load requested in frame 10 activates in frame 11 at the earliest, which also stops one
    // queued by a builder or listener from running in this same loop.
    if (!op->allowSceneActivation || op->requestFrame_ >= Time::FrameCount()) break;
    q.erase(q.begin());
    ENGINE_CHECK(!op->failed && (op->data_ || op->builder_), "an activated load was read or is built in code");
    World& w = World::Get();
    if (op->mode == LoadSceneMode::Single) {
      w.DestroyAllButPersistent();
      S().loaded.clear();
    }
    Scene scene{w.NewSceneHandle(), op->sceneName};
    S().loaded.push_back(scene);
    int previousActive = w.ActiveScene();
    // An additive load leaves the active scene and the scene-wide settings as they were.
    if (op->mode == LoadSceneMode::Single) {
      S().active = scene;
      w.SetActiveScene(scene.handle);
      SceneFile::ApplySettings(op->data_ ? op->data_->settings : Json::object());
    }
    if (op->builder_) {
      int keep = w.ActiveScene();
      // The builder runs with its own scene active; afterwards an additive load restores the
      // former one.
      w.SetActiveScene(scene.handle);
      op->builder_(scene.handle);
      if (op->mode == LoadSceneMode::Additive) w.SetActiveScene(keep);
    } else {
      std::vector<const Object*> roots(op->data_->roots.begin(), op->data_->roots.end());
      w.InstantiateAll(roots, nullptr, scene.handle);
    }
    (void)previousActive;
    op->scene = scene;
    op->progress = 1;
    op->isDone = true;
    // The operation is marked done first, so listeners see it complete.
    C().loadedEvent.Invoke(scene, op->mode);
  }
}

// Clears only this runtime's bookkeeping: world objects, registrations and listeners stay.
void SceneManager::Reset() {
  S().queue.clear();
  S().loaded.clear();
  S().active = {};
}

}  // namespace engine
