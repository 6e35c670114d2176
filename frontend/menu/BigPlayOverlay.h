#pragma once
// A full-screen overlay with one large play button; the start countdown shows
// it and hides it again once the child presses play.
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

class AppDefaultButton;

class BigPlayOverlay : public engine::Component {
 public:
  engine::Ref<AppDefaultButton> _playButton;
  float _playButtonInitialScale = 1;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void OnEnable() override;
  void Show();
  void Hide();

 private:
  engine::Routine ShowRoutine();
  bool awoken_ = false;
};
