/*
 * Drives coroutines from start to end. Start puts a coroutine's handle in a shared state, lists it
 * with the current runtime and runs it to its first wait; an awaiter then writes into that state
 * what is awaited, and ResumeDue polls it once per call. Finish destroys the coroutine frame and
 * wakes routines waiting for it. The `running` flag marks code that is executing, whose frame must
 * not be resumed or destroyed, so a stop is then only noted and carried out when the code
 * suspends.
 */
#include "platform/routine/Routine.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/Time.h"

namespace engine {

// ResumeDue polls Frame, GameTime, RealTime and Condition. Routine is not polled: the awaited
// routine's Finish resumes the waiter.
enum class WaitKind { None, Frame, GameTime, RealTime, Condition, Routine };

// Separate from the coroutine frame, so a handle can still ask about a routine whose frame is
// destroyed.
struct RoutineState {
  Routine::Handle h;
  Component* owner = nullptr;
  std::weak_ptr<char> ownerLife;
  std::weak_ptr<char> selfLife;  // the object whose member routine this is, if any
  bool hasSelf = false;
  WaitKind wait = WaitKind::None;
  // Frame number at which the wait began; the wait can end only in a later frame.
  long frame = 0;
  double until = 0;
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> child;  // a routine started by co_await and owned by this one
  // Weak, so waiting for a routine does not keep the waiter's state alive.
  std::vector<std::weak_ptr<RoutineState>> waiters;
  bool done = false;
  bool running = false;
  bool stopRequested = false;
  // Lets code that has only the promise's raw pointer obtain a shared one.
  std::weak_ptr<RoutineState> self;
};

namespace {
// The routines of the current runtime.
struct ActiveRoutines {
  std::vector<std::shared_ptr<RoutineState>> list;
};
std::vector<std::shared_ptr<RoutineState>>& Active() { return Runtime::Current().State<ActiveRoutines>().list; }

// The handle is reinterpreted without a check, so the awaiting coroutine must itself be a Routine.
RoutineState* StateOf(std::coroutine_handle<> h) {
  return Routine::Handle::from_address(h.address()).promise().state;
}

std::shared_ptr<RoutineState> Shared(RoutineState* s) { return s ? s->self.lock() : nullptr; }

void Finish(const std::shared_ptr<RoutineState>& s);

// The owner was freed or is being destroyed: its routines must never run again.
bool OwnerGone(const RoutineState& s) {
  if (s.hasSelf && s.selfLife.expired()) return true;
  if (!s.owner) return false;
  // The token is tested before `owner` is used, as the raw pointer may dangle once the token has
  // expired.
  if (s.ownerLife.expired()) return true;
  return s.owner->IsDestroyed();
}

// Every path that runs a routine's code comes through here.
void Resume(const std::shared_ptr<RoutineState>& s) {
  if (s->done || s->running) return;
  if (OwnerGone(*s)) {
    Finish(s);
    return;
  }
  // Cleared before the code runs, because the code sets its next wait during resume(); clearing
  // afterwards would erase it.
  s->wait = WaitKind::None;
  s->condition = nullptr;
  s->running = true;
  s->h.resume();
  s->running = false;
  // An exception also ends up here: after logging, the coroutine stands at its final suspend and
  // counts as done. That suspend keeps the frame, so Finish has to destroy it.
  if (s->h.done() || s->stopRequested) Finish(s);
}

void Finish(const std::shared_ptr<RoutineState>& s) {
  if (s->done) return;
  // Set first, so that a nested call, for instance from a destructor in the frame, returns at
  // once, and a child ended below does not wake this routine.
  s->done = true;
  if (s->child && !s->child->done) {
    auto c = s->child;
    if (c->running) c->stopRequested = true;
    else Finish(c);
  }
  s->child.reset();
  if (s->h) {
    s->h.destroy();
    s->h = {};
  }
  s->condition = nullptr;
  // Moved out before the loop, since a resumed waiter runs arbitrary code. Waiters go on
  // immediately, not at the next ResumeDue.
  auto waiters = std::move(s->waiters);
  for (auto& w : waiters)
    if (auto ws = w.lock())
      if (!ws->done && ws->wait == WaitKind::Routine) Resume(ws);
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrown only to learn the type; both handlers swallow it, so it does not reach the code
    // that resumed the routine.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("A routine stopped with an error: ") + e.what());
  } catch (...) {
    Log::Error("A routine stopped with an unknown error");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();  // never started
}

bool Routine::await_suspend(std::coroutine_handle<> awaiting) {
  RoutineState* parent = StateOf(awaiting);
  // The child takes the parent's owner and so ends with it as well.
  RoutineHandle child = Routines::Start(parent ? parent->owner : nullptr, std::move(*this));
  auto self = Shared(parent);
  // the child ran to its first wait; if it is already over the parent goes on
  std::shared_ptr<RoutineState> cs = child.s_;
  // Returning false lets the parent continue without suspending, which also covers a child that
  // Start refused to run.
  if (!child.IsRunning() || !cs || !self) return false;
  // This link makes the parent's end stop the child too.
  self->child = cs;
  self->wait = WaitKind::Routine;
  cs->waiters.push_back(self);
  return true;
}

void RoutineHandle::Stop() {
  if (!s_ || s_->done) return;
  if (s_->running) {
    s_->stopRequested = true;  // ends at its next wait
    return;
  }
  Finish(s_);
}

bool RoutineHandle::IsRunning() const { return s_ && !s_->done && !s_->stopRequested; }

// Unlike awaiting a Routine, this sets no child link: if the waiter ends, the awaited routine
// keeps running. s_ is not null here, because await_ready lets only a running routine through.
void RoutineHandle::await_suspend(std::coroutine_handle<> awaiting) {
  auto self = Shared(StateOf(awaiting));
  if (!self) return;
  self->wait = WaitKind::Routine;
  s_->waiters.push_back(self);
}

void Wait::Awaiter::await_suspend(std::coroutine_handle<> h) {
  RoutineState* s = StateOf(h);
  if (!s) return;
  s->frame = Time::FrameCount();
  switch (kind) {
    case 0: s->wait = WaitKind::Frame; break;
    case 1:
      s->wait = WaitKind::GameTime;
      s->until = Time::TimeSinceStart() + value;
      break;
    case 2:
      s->wait = WaitKind::RealTime;
      s->until = Time::RealTime() + value;
      break;
    default: {
      // The predicate's bytes are copied into the routine's state: nothing of
      // it is left in this (possibly temporary) awaiter that matters.
      std::array<unsigned char, sizeof predicate> bytes;
      std::memcpy(bytes.data(), predicate, sizeof predicate);
      s->wait = WaitKind::Condition;
      s->condition = [bytes, f = call, neg = negate] {
        // the copy sits at the array's start, aligned as the awaiter's buffer was
        alignas(std::max_align_t) unsigned char at[sizeof predicate];
        std::memcpy(at, bytes.data(), sizeof at);
        // Until has neg false and is due when the predicate gives true; While has neg true and is
        // due when it gives false.
        return f && (f(at) != neg);
      };
      break;
    }
  }
}

void Wait::Suspend(std::coroutine_handle<> h, std::function<bool()> condition) {
  RoutineState* s = StateOf(h);
  if (!s) return;
  s->frame = Time::FrameCount();
  s->wait = WaitKind::Condition;
  s->condition = std::move(condition);
}

RoutineHandle Routines::Start(Component* owner, Routine routine) {
  // From here the handle belongs to this function, so each refusal below must destroy it.
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (owner && (owner->IsDestroyed() || (owner->object() && !owner->object()->ActiveInHierarchy() &&
                                          !owner->object()->IsPrototype()))) {
    Log::Warning("A routine cannot start on an inactive or destroyed object" +
                 std::string(owner->object() ? ": " + owner->object()->Path() : ""));
    h.destroy();
    return {};
  }
  if (h.promise().hasSelf && h.promise().selfLife.expired()) {
    h.destroy();  // a member routine of an object that is gone
    return {};
  }
  auto s = std::make_shared<RoutineState>();
  s->h = h;
  // Must be set before the first Resume, as awaiters find the state through the promise.
  h.promise().state = s.get();
  s->self = s;
  s->owner = owner;
  s->selfLife = h.promise().selfLife;
  s->hasSelf = h.promise().hasSelf;
  if (owner) {
    s->ownerLife = owner->LifeToken();
    auto& list = owner->routines_;
    // Entries of freed states are removed here, which keeps the owner's list from growing with
    // each start.
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& w) { return w.expired(); }), list.end());
    list.push_back(s);
  }
  Active().push_back(s);
  Resume(s);
  return RoutineHandle(s);
}

void Routines::StopAllOf(Component* owner) {
  if (!owner) return;
  // Stopping a routine can wake a waiter that starts another on the same owner; the moved list
  // stays valid meanwhile, and the new routine is not stopped.
  auto list = std::move(owner->routines_);
  owner->routines_.clear();
  for (auto& w : list)
    if (auto s = w.lock()) RoutineHandle(s).Stop();
}

void Routines::ResumeDue() {
  auto& list = Active();
  long frame = Time::FrameCount();
  double t = Time::TimeSinceStart(), rt = Time::RealTime();
  // Routines started during this pass have already run to their first wait and are left for the
  // next one. The second test in the loop covers a list that shrinks, as when a routine calls
  // StopAll.
  size_t n = list.size();
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    // A copy, because a routine started by resumed code can reallocate the list.
    std::shared_ptr<RoutineState> s = list[i];
    if (s->done || s->running) continue;
    if (OwnerGone(*s)) {
      Finish(s);
      continue;
    }
    bool due = false;
    switch (s->wait) {
      // A wait begun in frame 10 is due in frame 11 at the earliest, so even Seconds(0) skips to a
      // later frame.
      case WaitKind::Frame: due = frame > s->frame; break;
      case WaitKind::GameTime: due = frame > s->frame && t >= s->until; break;
      case WaitKind::RealTime: due = frame > s->frame && rt >= s->until; break;
      case WaitKind::Condition:
        if (frame > s->frame) {
          try {
            due = s->condition && s->condition();
          } catch (const std::exception& e) {
            Log::Error(std::string("A routine's condition failed: ") + e.what());
            Finish(s);
          }
        }
        break;
      default: break;
    }
    if (due && !s->done) Resume(s);
  }
  // Finished entries are removed only after the loop, so its indices stay valid.
  list.erase(std::remove_if(list.begin(), list.end(), [](auto& s) { return s->done; }), list.end());
}

size_t Routines::Count() {
  size_t n = 0;
  for (auto& s : Active())
    if (!s->done) ++n;
  return n;
}

void Routines::StopAll() {
  // A copy, since ending a routine can wake others that add to the active list.
  auto list = Active();
  for (auto& s : list) RoutineHandle(s).Stop();
  Active().clear();
}

}  // namespace engine
