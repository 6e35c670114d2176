/*
 * Keeps its object at the main camera's x and y and puts the renderers of the effects trees on the
 * front layer. Start does both once, and the scene-loaded callback added in Awake takes the camera
 * and sets the layers again after a load. LateUpdate then follows whatever object mainCamera
 * holds.
 */
#include "gameframe/progress/ScreenEffectsCamera.h"

#include <functional>

#include "platform/core/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"

ENGINE_REGISTER_COMPONENT(ScreenEffectsCamera)

void ScreenEffectsCamera::Fields(engine::FieldList& f) {
  f.Add("targetImage", &ScreenEffectsCamera::targetImage)
      .Add("cam", &ScreenEffectsCamera::cam)
      .Add("mainCamera", &ScreenEffectsCamera::mainCamera)
      .Add("effects", &ScreenEffectsCamera::effects);
}

void ScreenEffectsCamera::Awake() {
  if (!cam) cam = GetComponent<engine::Camera>();
  // Only the main camera draws; ours is switched off so that it is never taken for it.
  if (cam) cam->SetEnabled(false);
  if (targetImage) targetImage->object()->SetActive(false);
  _loadedId = engine::SceneManager::OnSceneLoaded().Add([this](engine::Scene, engine::LoadSceneMode) {
    TakeMainCamera();
    MoveEffectsToFront();
  });
}

void ScreenEffectsCamera::Start() {
  // A mainCamera that is already set is kept here; the next scene load replaces it with that
  // scene's main camera.
  if (!mainCamera) TakeMainCamera();
  MoveEffectsToFront();
  LateUpdate();
}

void ScreenEffectsCamera::OnDestroy() {
  // The callback captures this, so it must not outlive the component.
  if (_loadedId) engine::SceneManager::OnSceneLoaded().Remove(_loadedId);
}

void ScreenEffectsCamera::TakeMainCamera() {
  engine::Camera* main = engine::Camera::Main();
  if (!main || main == cam.Get()) return;
  mainCamera = main->object();
  if (cam) cam->halfHeight = main->halfHeight;
}

void ScreenEffectsCamera::LateUpdate() {
  if (!mainCamera) return;
  const engine::Vec3 p = mainCamera->Position();
  // Only x and y follow; the object keeps its own z.
  obj().SetPosition(engine::Vec3(p.x, p.y, obj().Position().z));
}

void ScreenEffectsCamera::MoveEffectsToFront() {
  // The walk covers the object itself and its whole subtree as it is now. A renderer added below
  // it later keeps its own layer until the next call.
  std::function<void(engine::Object*)> walk = [&](engine::Object* o) {
    for (engine::Renderer* r : o->GetComponents<engine::Renderer>()) r->sortingLayer = kEffectsLayer;
    for (engine::Object* child : o->Children()) walk(child);
  };
  for (auto& e : effects)
    if (e) walk(e.Get());
}
