#pragma once
// The app intro played after a profile is created: five tableaux one after
// the other, then the main menu. No input; the top bar stays hidden.
#include "frontend/intro/Tableaux.h"

namespace AppIntro {

class Controller : public engine::Component {
 public:
  static inline engine::Ref<Controller> Instance;
  engine::Ref<KidsPlaying> _kidsPlayingScene;
  engine::Ref<WolfLaughing> _wolfLaughingScene;
  engine::Ref<KidsAngry> _kidsAngryScene;
  engine::Ref<HandsTogether> _handsTogetherScene;
  engine::Ref<Transformation> _transformationScene;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  engine::Routine StartAnimation();
};

}  // namespace AppIntro
