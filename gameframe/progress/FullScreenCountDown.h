#pragma once
// The full-screen "3, 2, 1" start of a game. While it waits, the big play
// overlay covers the game; a click on its play button hides it and starts the
// count: each picture pops in with its sound, one a second, and after the last
// the end actions run once.
#include <functional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"

namespace engine {
class Button;
}

class FullScreenCountDown : public engine::Component {
 public:
  static constexpr float kSecondsPerItem = 1;

  std::vector<engine::Ref<engine::Object>> _countDownItems;
  engine::Event<> _onEndCountDown;
  float _timePerItem = 1;  // pop-in time of each picture
  std::vector<engine::Asset<engine::AudioClip>> _soundEffects;  // one per picture
  engine::Ref<engine::Object> _clickCatcher;
  engine::Ref<engine::Object> _overlay;      // the big play overlay, shown on the first frame
  engine::Ref<engine::Button> _playButton;   // its play button: a click hides the overlay and counts
  int _currentItem = -1;
  bool _counting = false;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Ignored while a count runs.
  void StartCountDown();

 private:
  engine::Routine Count();
  engine::Object* Panel() const;
  int _clickId = 0;
};
