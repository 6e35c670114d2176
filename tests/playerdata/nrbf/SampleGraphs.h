#pragma once
// Graphs shaped like the save file, built with the codec's builders.
#include "playerdata/nrbf/Value.h"

namespace NrbfTest {

class SampleGraphs {
 public:
  static constexpr const char* kLibrary = "Pello";
  // User { FirstTime, LastProfile (enum 2), Profiles (list of two ProfileSave, capacity 4), Coins }
  // with ProfileSave { CharacterProfile (enum 0), OnScoreChanged (null delegate), _stars, _language }.
  static Nrbf::Value SmallUser();
  // Four profiles, each with a list of twelve game states: the full shape of the app's record.
  static Nrbf::Value FullUser();
};

}  // namespace NrbfTest
