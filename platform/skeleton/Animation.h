#pragma once
// One named animation of a skeleton: timelines keyed on bone rotation,
// translation and scale, slot colour and slot attachment. Values are stored
// flat per timeline so that sampling walks no pointers.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Skeleton;

class Animation {
 public:
  enum class Property : uint8_t { Rotate, Translate, Scale, Color, Attachment };
  enum class Interp : uint8_t { Linear, Stepped, Bezier };

  struct Timeline {
    Property property = Property::Rotate;
    int target = 0;               // bone index, or slot index for colour and attachment
    int stride = 1;               // values per key: 1 rotate, 2 translate/scale, 4 colour, 1 attachment
    std::vector<float> times;
    std::vector<float> values;    // stride values per key (attachment: index, -1 hides)
    std::vector<Interp> interp;   // how the way from key i to key i+1 goes
    std::vector<float> bezier;    // 4 control values per key (only read for Bezier keys)
  };

  // A named moment on the timeline, delivered to listeners when the playhead
  // passes it (see AnimationState). The values are free for the game to read.
  struct Event {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
  };

  std::string name;
  float duration = 0;
  std::vector<Timeline> timelines;
  std::vector<Event> events;  // sorted by time

  // Samples timeline `tl` at `time` into out[0..stride).
  static void Sample(const Timeline& tl, float time, float* out);
  // Eases a segment fraction s through a cubic Bézier with end points (0,0),(1,1).
  static float BezierEase(float s, const float* c);
};

}  // namespace engine
