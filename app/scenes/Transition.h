#pragma once
// Moves from one whole scene to the next behind a full-screen fade with a
// loading spinner. Transition.Load lays the scene "Transition" on top; its
// object covers the screen, loads the target whole, and uncovers it. The
// cover is an interface image, so it hides the interface as well as the world
// and takes the pointer while it is up.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class Image;
}

class Transition : public engine::Component {
 public:
  // The scene the running transition will load.
  static inline std::string SceneToLoad = "MenuScene";

  engine::Ref<engine::Image> _fadeImage;  // full-screen, on a canvas above everything
  float _fadeTime = 0.42f;
  engine::Ref<engine::Object> _loadingGif;
  static void Fields(engine::FieldList& f);

  // Dropped while the scene "Transition" is loaded (a transition is under way).
  static void Load(const std::string& scene);

  void Start() override;

 private:
  engine::Routine Run();
  void SetCover(float v);
  void ShowSpinner(bool show);
};
