#pragma once
// Weak references to objects and components: a Ref reads as null once its
// target has been destroyed, so game code can keep references across frames
// the way it keeps fields, without dangling pointers.
#include <memory>

namespace engine {

// Base of everything a Ref can point at. The token dies with the instance.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  virtual ~Lifetime() = default;
  const std::shared_ptr<char>& LifeToken() const { return token_; }

 protected:
  void EndLife() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p) {
    if (p) life_ = static_cast<const Lifetime*>(p)->LifeToken();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.Get()) {}

  T* Get() const { return (p_ && !life_.expired()) ? p_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() { p_ = nullptr; life_.reset(); }

 private:
  T* p_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace engine
