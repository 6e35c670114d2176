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
// A routine ends with its owner (destroyed or deactivated), and a member
// routine also with the object it is a member of, when it was started on
// another owner (a persistent object running a scene object's routine). An
// exception inside a routine is logged and ends only that routine.
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Component;
struct RoutineState;

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    // The object a member routine belongs to (its `this`): the routine ends
    // when that object goes, whichever owner it was started on.
    std::weak_ptr<char> selfLife;
    bool hasSelf = false;
    promise_type() = default;
    // (a lambda routine's first argument is its own closure, still incomplete here)
    template <class Self, class... Args>
      requires requires { sizeof(std::remove_cvref_t<Self>); } &&
               std::derived_from<std::remove_cvref_t<Self>, Lifetime>
    explicit promise_type(Self& self, Args&...) : selfLife(self.LifeToken()), hasSelf(true) {}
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

// A condition wait keeps nothing alive. GCC 12 destroys a temporary that appears
// in a `co_await` expression twice, so a predicate that owned something (a
// shared_ptr captured by value) would give up two counts and free an object the
// routine still uses. A predicate must therefore be trivially copyable and
// trivially destructible: capture `this`, plain pointers, numbers, or references
// to the routine's own locals, which live in its frame for the whole wait:
//
//   auto entry = skeleton->Current(0);                     // held by the frame
//   co_await Wait::Until([&entry] { return entry->HasEnded(); });
//
// An owning capture does not compile. A type that must stay alive for a wait
// hands out its own awaiter that takes its owning copy inside await_suspend
// (see TrackEntry::WaitComplete and Wait::Suspend).
template <class F>
concept BorrowingPredicate = std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F> &&
                             sizeof(F) <= 64 && alignof(F) <= alignof(std::max_align_t) &&
                             requires(const F& f) { { f() } -> std::convertible_to<bool>; };

struct Wait {
  // Trivially destructible, so that destroying a temporary twice is harmless.
  struct Awaiter {
    int kind = 0;
    double value = 0;
    bool negate = false;
    bool (*call)(const void*) = nullptr;
    alignas(std::max_align_t) unsigned char predicate[64] = {};
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
  };
  static Awaiter NextFrame() { return {0, 0}; }
  static Awaiter Seconds(double gameSeconds) { return {1, gameSeconds}; }
  static Awaiter RealSeconds(double realSeconds) { return {2, realSeconds}; }
  template <BorrowingPredicate F>
  static Awaiter Until(F condition) { return Condition(condition, false); }
  template <BorrowingPredicate F>
  static Awaiter While(F condition) { return Condition(condition, true); }

  // For awaiters of other types: makes the routine of `h` wait until `condition`
  // holds. Called from await_suspend, where an owning copy is safe to make,
  // because it lives in the routine's state on the heap and not in a temporary.
  static void Suspend(std::coroutine_handle<> h, std::function<bool()> condition);

 private:
  template <class F>
  static Awaiter Condition(const F& f, bool negate) {
    Awaiter a;
    a.kind = 3;
    a.negate = negate;
    std::memcpy(a.predicate, static_cast<const void*>(&f), sizeof(F));
    // trivially copyable and destructible: the copied bytes are the predicate
    a.call = [](const void* p) -> bool { return static_cast<bool>((*std::launder(static_cast<const F*>(p)))()); };
    return a;
  }
};
static_assert(std::is_trivially_destructible_v<Wait::Awaiter>);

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
