#pragma once
// Routines: C++20 coroutines started on an owner component. They wait for a
// time span in game time (scaled; stops when the time scale is 0) or real
// time, for the next frame, for a condition, or for another routine:
//
//   engine::Routine Door::Open() {
//     co_await engine::Wait::Seconds(0.5f);
//     co_await Slide();                       // runs Slide and waits for its end
//     co_await engine::Wait::Until([this] { return opened_; });
//   }
//   handle_ = StartRoutine(Open());
//
// A routine ends with its owner (destroyed or deactivated). An exception
// inside a routine is logged and ends only that routine.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Awaiting a routine from a routine runs it as a child and waits for its end.
  bool await_ready() const noexcept { return !h_; }
  bool await_suspend(std::coroutine_handle<> awaiting);
  void await_resume() const noexcept {}

  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }

 private:
  Handle h_;
};

// Stops a running routine, tells whether it still runs, and can be awaited.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : s_(std::move(s)) {}
  void Stop();
  bool IsRunning() const;
  explicit operator bool() const { return s_ != nullptr; }

  bool await_ready() const noexcept { return !IsRunning(); }
  void await_suspend(std::coroutine_handle<> awaiting);
  void await_resume() const noexcept {}

 private:
  friend class Routine;
  std::shared_ptr<RoutineState> s_;
};

struct Wait {
  struct Awaiter {
    int kind;
    double value = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
  };
  static Awaiter NextFrame() { return {0, 0, nullptr}; }
  static Awaiter Seconds(double gameSeconds) { return {1, gameSeconds, nullptr}; }
  static Awaiter RealSeconds(double realSeconds) { return {2, realSeconds, nullptr}; }
  static Awaiter Until(std::function<bool()> condition) { return {3, 0, std::move(condition)}; }
  static Awaiter While(std::function<bool()> condition) {
    return {3, 0, [c = std::move(condition)] { return !c(); }};
  }
};

class Routines {
 public:
  // Runs the routine now until its first wait. A null owner makes a routine
  // that only ends by itself or through its handle.
  static RoutineHandle Start(Component* owner, Routine routine);
  static void StopAllOf(Component* owner);
  // Frame step: resumes every routine whose wait is over.
  static void ResumeDue();
  static size_t Count();
  static void StopAll();  // tests and shutdown
};

}  // namespace engine
