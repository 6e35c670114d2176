/*
 * Looks up the other object's tag and name, with a static string to refer to when there is none.
 */
#include "platform/physics/Collision.h"

#include "platform/core/Object.h"

namespace engine {

namespace {
const std::string kNone;
}

const std::string& Collision::OtherTag() const { return otherObject ? otherObject->tag : kNone; }
const std::string& Collision::OtherName() const { return otherObject ? otherObject->name : kNone; }

}  // namespace engine
