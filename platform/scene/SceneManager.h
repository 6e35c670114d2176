#pragma once
// Named scenes, loaded whole (every object that is not kept alive goes, and
// its routines with it) or on top of what is loaded. Loads are asynchronous:
// the file is read in the frame of the request (progress 0.9) and the scene
// becomes active at the end of a later frame, once activation is allowed
// (progress 1.0, done).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Template.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct Scene {
  int handle = 0;
  std::string name;
  bool IsValid() const { return handle != 0; }
  bool operator==(const Scene&) const = default;
};

class SceneLoadOperation {
 public:
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
  bool failed = false;
  std::string sceneName;
  LoadSceneMode mode = LoadSceneMode::Single;
  Scene scene;  // valid once done

 private:
  friend class SceneManager;
  std::shared_ptr<Template> data_;
  std::function<void(int)> builder_;
  long requestFrame_ = 0;
};

class SceneManager {
 public:
  // A scene read from a file, or one built in code (demos, tests).
  static void Register(const std::string& name, const std::string& assetPath);
  static void RegisterBuilder(const std::string& name, std::function<void(int sceneHandle)> build);
  // Registers assets/<folder>/<Name>.json as the scene <Name>.
  static void RegisterFolder(const std::string& folder = "scenes");
  static bool Exists(const std::string& name);
  static std::vector<std::string> Names();

  static std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
  static void Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single) { LoadAsync(name, mode); }
  static void Unload(const std::string& name);

  static Scene ActiveScene();
  static std::string ActiveSceneName() { return ActiveScene().name; }
  static std::vector<Scene> LoadedScenes();
  static Scene SceneOf(const class Object* o);
  static bool IsLoading();

  // Fired when a scene has become part of the world.
  static Event<Scene, LoadSceneMode>& OnSceneLoaded();

  // Frame step: reads requested files and activates what may be activated.
  static void Process();
  static void Reset();  // tests
};

}  // namespace engine
