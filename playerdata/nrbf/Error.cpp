/*
 * Carries a failure's code, message and optional byte offset, and renders them as one line of
 * text.
 */
#include "playerdata/nrbf/Error.h"

namespace Nrbf {

Error::Error(ErrorCode code, std::string message, size_t offset)
    : code_(code), message_(std::move(message)), offset_(offset) {}

std::string Error::ToString() const {
  std::string s = CodeName(code_);
  // kNoOffset is the largest size_t, so offset 0 is still printed, as in "BadHeader at byte 0:
  // ...".
  if (offset_ != kNoOffset) s += " at byte " + std::to_string(offset_);
  return s + ": " + message_;
}

const char* Error::CodeName(ErrorCode code) {
  // Without a default case, a compiler that warns about unhandled enumerators can point out a new
  // code that has no name here.
  switch (code) {
    case ErrorCode::Truncated: return "Truncated";
    case ErrorCode::StreamTooLarge: return "StreamTooLarge";
    case ErrorCode::BadLength: return "BadLength";
    case ErrorCode::LengthBeyondEnd: return "LengthBeyondEnd";
    case ErrorCode::NegativeCount: return "NegativeCount";
    case ErrorCode::LimitExceeded: return "LimitExceeded";
    case ErrorCode::UnknownRecord: return "UnknownRecord";
    case ErrorCode::UnknownType: return "UnknownType";
    case ErrorCode::UnexpectedRecord: return "UnexpectedRecord";
    case ErrorCode::Unsupported: return "Unsupported";
    case ErrorCode::BadHeader: return "BadHeader";
    case ErrorCode::DuplicateId: return "DuplicateId";
    case ErrorCode::DanglingId: return "DanglingId";
    case ErrorCode::TypeMismatch: return "TypeMismatch";
    case ErrorCode::Cycle: return "Cycle";
    case ErrorCode::TooDeep: return "TooDeep";
    case ErrorCode::BadUtf8: return "BadUtf8";
    case ErrorCode::BadValue: return "BadValue";
    case ErrorCode::TrailingData: return "TrailingData";
    case ErrorCode::InvalidGraph: return "InvalidGraph";
    case ErrorCode::Internal: return "Internal";
  }
  // Reached only by a number cast to ErrorCode that matches no enumerator.
  return "?";
}

}  // namespace Nrbf
