#pragma once
// Where a frame is drawn, as the engine's systems see it: the platform's
// renderer behind a handle, so that the frame's interfaces name no SDL type.
namespace engine {

class DrawTarget {
 public:
  DrawTarget() = default;
  explicit DrawTarget(void* native) : native_(native) {}
  void* Native() const { return native_; }
  explicit operator bool() const { return native_ != nullptr; }

 private:
  void* native_ = nullptr;
};

}  // namespace engine
