#pragma once
// A timed list of animation calls for a figure, set in scene files, for
// decorative figures and demonstrations that need no code of their own:
//
//   { "type": "engine::SkeletonSequence", "target": "Pello:engine::SkeletonAnimation", "repeatAfter": 6,
//     "steps": [ { "at": 0, "action": "Set", "animation": "arrive" },
//                { "at": 0, "action": "Add", "animation": "idle", "loop": true, "delay": -0.3 } ] }
//
// Steps run in the per-frame step once the sequence's game time reaches `at`;
// with `repeatAfter` > 0 the list starts over after that many seconds.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"

namespace engine {

class SkeletonAnimation;

enum class SkeletonAction { Set, Add, SetEmpty, AddEmpty, Clear };

class SkeletonSequence : public Component {
 public:
  struct Step {
    float at = 0;
    SkeletonAction action = SkeletonAction::Set;
    int track = 0;
    std::string animation;
    bool loop = false;
    float delay = 0;  // Add and AddEmpty
    float mix = 0;    // SetEmpty and AddEmpty
    static void Fields(FieldList& f);
  };

  Ref<SkeletonAnimation> target;  // default: the figure on this object
  std::vector<Step> steps;
  float repeatAfter = 0;
  static void Fields(FieldList& f);

  void Start() override;
  void Update() override;

 private:
  void Run(const Step& s);
  float time_ = 0;
  size_t next_ = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::SkeletonAction, "Set", "Add", "SetEmpty", "AddEmpty", "Clear")
