/*
 * Picks a machine index from the flags and numbers passed in, by random draws for the first break
 * and by a forward scan for later ones.
 */
#include "games/MarbleRace/BreakChoice.h"

#include <algorithm>

namespace MarbleRace {

int BreakChoice::CountBreakable(const std::vector<bool>& breakable) {
  return static_cast<int>(std::count(breakable.begin(), breakable.end(), true));
}

int BreakChoice::Choose(const std::vector<bool>& breakable, int brokenThisRun, int ballIndex, int maxIndexDestroy,
                        float rndBreakTime, const Draw& draw) {
  const int n = static_cast<int>(breakable.size());
  if (CountBreakable(breakable) < kLeastBreakable) return kNone;
  if (brokenThisRun == 0) {
    // The limit ends the search when nothing qualifies, but unlucky draws can also give kNone
    // although a candidate exists.
    for (int i = 0; i < kFirstBreakDraws; ++i) {
      int index = draw(0, n);
      if (index < 0 || index >= n) continue;
      if (breakable[static_cast<size_t>(index)] && (index >= 2 || rndBreakTime <= 3.f)) return index;
    }
    return kNone;
  }
  // With ballIndex 4 and maxIndexDestroy 3 the scan starts at 7; a start equal to n finds nothing.
  int from = ballIndex + maxIndexDestroy;
  if (from < 0 || from > n) return kNone;
  for (int i = from; i < n; ++i)
    if (breakable[static_cast<size_t>(i)]) return i;
  return kNone;
}

}  // namespace MarbleRace
