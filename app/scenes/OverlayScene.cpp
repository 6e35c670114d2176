/*
 * Awake puts the overlay in the ManagerScenes list, and it leaves at the end of Closing or in
 * OnDestroy, whichever comes first. The animations are virtual and awaited, so a derived overlay
 * can lengthen either one without changing the sequence around it.
 */
#include "app/scenes/OverlayScene.h"

#include "app/scenes/ManagerScenes.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"

ENGINE_REGISTER_COMPONENT(OverlayScene)

void OverlayScene::Fields(engine::FieldList& f) { f.Add("SceneName", &OverlayScene::SceneName); }

void OverlayScene::Awake() {
  ManagerScenes::RegisterOverlay(this);
  OpenOverlay();
}

void OverlayScene::OnDestroy() { ManagerScenes::UnregisterOverlay(this); }

void OverlayScene::OpenOverlay() { StartRoutine(Opening()); }

void OverlayScene::CloseOverlay() {
  if (closing_) return;
  // The flag is never cleared, so further requests during the closing animation cannot start a
  // second Closing.
  closing_ = true;
  StartRoutine(Closing());
}

engine::Routine OverlayScene::InAnimation() { co_await engine::Wait::NextFrame(); }
engine::Routine OverlayScene::OutAnimation() { co_await engine::Wait::NextFrame(); }

engine::Routine OverlayScene::Opening() { co_await InAnimation(); }

engine::Routine OverlayScene::Closing() {
  co_await OutAnimation();
  // Leaves the list before destruction, so ManagerScenes no longer reaches an overlay that is
  // going away.
  ManagerScenes::UnregisterOverlay(this);
  engine::Object* root = object();
  // Off first: an interface marked for destruction must not be drawn in its last frame.
  root->SetActive(false);
  engine::Destroy(root);
}
