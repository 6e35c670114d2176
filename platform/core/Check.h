#pragma once
// ENGINE_CHECK(condition, "what must hold"): an invariant of the engine's own
// code, one that no input, file or game can break, only a fault in the code.
// Debug builds (and the sanitizer build, which defines PELLO_CHECKS) stop at
// a failed check with the condition, the message and the place on stderr;
// other builds compile the condition but never evaluate it. Errors that data
// or players can cause are not checks: they are logged and handled.

#if !defined(NDEBUG) || defined(PELLO_CHECKS)
#define ENGINE_CHECKS_ON 1
#define ENGINE_CHECK(condition, message) \
  ((condition) ? static_cast<void>(0) : ::engine::CheckFailed(#condition, message, __FILE__, __LINE__))
#else
#define ENGINE_CHECKS_ON 0
#define ENGINE_CHECK(condition, message) static_cast<void>(sizeof(!(condition)))
#endif

namespace engine {

// Writes the failed check to stderr and aborts.
[[noreturn]] void CheckFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace engine
