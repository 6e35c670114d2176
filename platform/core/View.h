#pragma once
// The mapping between screen pixels and world units. The main camera of the
// renderer provides it; until one exists, an orthographic view of half-height
// 3.75 centred on the origin is used.
#include "platform/core/Math.h"

namespace engine {

class ViewProvider {
 public:
  virtual ~ViewProvider() = default;
  virtual Vec2 ScreenToWorld(Vec2 screen) const = 0;
  virtual Vec2 WorldToScreen(Vec2 world) const = 0;
};

class View {
 public:
  static constexpr float kDefaultHalfHeight = 3.75f;
  static int ScreenWidth() { return width_; }
  static int ScreenHeight() { return height_; }
  static float Aspect() { return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.f; }
  static void SetScreenSize(int w, int h) {
    width_ = w > 0 ? w : 1;
    height_ = h > 0 ? h : 1;
  }
  static void SetProvider(const ViewProvider* p) { provider_ = p; }
  static const ViewProvider* Provider() { return provider_; }

  static Vec2 ScreenToWorld(Vec2 screen);
  static Vec2 WorldToScreen(Vec2 world);

 private:
  static inline int width_ = 1280, height_ = 720;
  static inline const ViewProvider* provider_ = nullptr;
};

}  // namespace engine
