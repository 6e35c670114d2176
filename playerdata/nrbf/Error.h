#pragma once
// What went wrong reading or writing a stream, with the byte offset where the reader noticed it.
#include <cstddef>
#include <string>

namespace Nrbf {

enum class ErrorCode {
  Truncated,         // the stream ends inside a record or before MessageEnd
  StreamTooLarge,    // over Limits::kMaxStreamBytes
  BadLength,         // a malformed 7-bit encoded length
  LengthBeyondEnd,   // a string length or element count needs more bytes than remain
  NegativeCount,     // a negative member count, array length, rank or null run
  LimitExceeded,     // the graph would take more memory than Limits::kMaxGraphBytes
  UnknownRecord,     // a record code the format does not define
  UnknownType,       // an unknown member, primitive or array type code
  UnexpectedRecord,  // a known record where it may not stand (a null run outside an array, ...)
  Unsupported,       // valid but outside this codec: multi-dimensional arrays, method calls, ...
  BadHeader,         // no serialization header first, or another version
  DuplicateId,       // an object or library id defined twice
  DanglingId,        // a reference, root, metadata or library id that is never defined
  TypeMismatch,      // a value that its member or element type cannot hold
  Cycle,             // the objects refer to themselves through a chain of references
  TooDeep,           // a chain of objects longer than Limits::kMaxDepth
  BadUtf8,           // a string that is not valid UTF-8
  BadValue,          // an impossible value: a Boolean of 2, a null run past the array's end, ...
  TrailingData,      // bytes after MessageEnd
  InvalidGraph,      // the writer was handed a graph it cannot encode
  Internal,          // out of memory
};

class Error {
 public:
  static constexpr size_t kNoOffset = static_cast<size_t>(-1);

  Error(ErrorCode code, std::string message, size_t offset = kNoOffset);

  ErrorCode Code() const { return code_; }
  const std::string& Message() const { return message_; }
  size_t Offset() const { return offset_; }
  // "DanglingId at byte 120: reference to object id 9, which the stream does not define"
  std::string ToString() const;

  static const char* CodeName(ErrorCode code);

 private:
  ErrorCode code_;
  std::string message_;
  size_t offset_;
};

}  // namespace Nrbf
