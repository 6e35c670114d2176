#pragma once
// Which machine of the run the wolf breaks on a visit. No state, no engine
// objects: the controller passes which machines are breakable (intact, not
// handling the marble, not unbreakable) and a draw function.
#include <functional>
#include <vector>

namespace MarbleRace {

class BreakChoice {
 public:
  // draw(a, b) yields an integer from a to b - 1.
  using Draw = std::function<int(int, int)>;
  static constexpr int kNone = -1;
  static constexpr int kFirstBreakDraws = 10;
  static constexpr int kLeastBreakable = 3;

  static int CountBreakable(const std::vector<bool>& breakable);
  // The machine to break, or kNone when the wolf gives up this time.
  //  - fewer than three breakable machines: none;
  //  - first break of the marble's run: up to ten draws over the whole run,
  //    taking a breakable one whose index is at least 2 (any index when the
  //    wolf's waiting time was 3 s or less);
  //  - later breaks: the first breakable machine from ballIndex + maxIndexDestroy on.
  static int Choose(const std::vector<bool>& breakable, int brokenThisRun, int ballIndex, int maxIndexDestroy,
                    float rndBreakTime, const Draw& draw);
};

}  // namespace MarbleRace
