/*
 * Sets the camera's half-height from its aspect. Awake picks the camera and makes the first fit;
 * Update then compares the view's aspect with _oldAspectRatio and, on a change, refits through
 * Resize and raises OnResizeCamera.
 */
#include "app/scenes/ScreenResolution.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"

ENGINE_REGISTER_COMPONENT(ScreenResolution)

void ScreenResolution::Fields(engine::FieldList& f) {
  f.Add("_currentCamera", &ScreenResolution::_currentCamera)
      .Add("_oldAspectRatio", &ScreenResolution::_oldAspectRatio)
      .Add("_debugCamera", &ScreenResolution::_debugCamera)
      .Add("_debug", &ScreenResolution::_debug);
}

namespace {
engine::Camera* MainCamera(const engine::Component* near) {
  if (engine::Camera* c = engine::Camera::Main()) return c;
  // The camera of this very scene may not have claimed the main role yet.
  if (auto* c = near->GetComponent<engine::Camera>()) return c;
  return engine::World::Get().FindObjectOfType<engine::Camera>();
}
}  // namespace

// The half-width to keep in view is 3.75 * 1.776 = 6.66. Aspect 1.6 gives only 6, so the
// half-height grows to 3.75 * 6.66 / 6 = 4.1625; aspect 4:3 would need 4.995 and stops at 4.8,
// which shows 12.8 units of width. An aspect of zero skips the division and keeps 3.75.
float ScreenResolution::FitHalfHeight(float aspect) {
  float halfHeight = kHalfHeight;
  const float halfWidth = kHalfHeight * aspect;
  if (halfWidth < kHalfHeight * kWideAspect && halfWidth > 0) {
    halfHeight *= (kHalfHeight * kWideAspect) / halfWidth;
    if (halfHeight > kMaxHalfHeight) halfHeight = kMaxHalfHeight;
  }
  return halfHeight;
}

void ScreenResolution::Awake() {
  if (_debugCamera && _debug) {
    _debugCamera->obj().SetActive(true);
    _currentCamera = _debugCamera;
  } else {
    _currentCamera = MainCamera(this);
  }
  if (_currentCamera) _currentCamera->halfHeight = kHalfHeight;
  _oldAspectRatio = static_cast<float>(engine::View::ScreenWidth()) / static_cast<float>(engine::View::ScreenHeight());
  Resize();
  if (_debug) {
    engine::Log::Info("_oldAspectRatio: " + std::to_string(_oldAspectRatio));
    engine::Log::Info("(float)Screen.width: " + std::to_string(static_cast<float>(engine::View::ScreenWidth())));
    engine::Log::Info("Screen.height: " + std::to_string(engine::View::ScreenHeight()));
    engine::Log::Info("currentScreenWidth: " + std::to_string(engine::View::ScreenWidth()));
  }
}

void ScreenResolution::Update() {
  const float aspect = engine::View::Aspect();
  if (aspect == _oldAspectRatio) return;
  _oldAspectRatio = aspect;
  // Refitting comes before the event, so listeners find the new half-height in place.
  Resize();
  OnResizeCamera.Invoke();
}

void ScreenResolution::Resize() {
  // Tries again if Awake found no camera; until one turns up the fit is skipped.
  if (!_currentCamera) _currentCamera = MainCamera(this);
  if (!_currentCamera) return;
  const float aspect = _currentCamera->Aspect();
  _currentCamera->halfHeight = FitHalfHeight(aspect);
  if (_debug) engine::Log::Info("cameraRatio: " + std::to_string(_currentCamera->halfHeight / kHalfHeight));
}
