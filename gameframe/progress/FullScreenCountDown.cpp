/*
 * Drives the countdown from a button click to the end event. Awake hides the pictures and hooks
 * the button, Start shows the overlay, and StartCountDown resets the state and launches Count,
 * which steps through the pictures. _counting guards against a second run, and _currentItem is the
 * picture on show, or -1 before the first.
 */
#include "gameframe/progress/FullScreenCountDown.h"

#include "app/sound/ManagerSound.h"
#include "gameframe/FrameTween.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"

ENGINE_REGISTER_COMPONENT(FullScreenCountDown)

void FullScreenCountDown::Fields(engine::FieldList& f) {
  f.Add("_countDownItems", &FullScreenCountDown::_countDownItems)
      .Add("_timePerItem", &FullScreenCountDown::_timePerItem)
      .Add("_soundEffects", &FullScreenCountDown::_soundEffects)
      .Add("_clickCatcher", &FullScreenCountDown::_clickCatcher)
      .Add("_overlay", &FullScreenCountDown::_overlay)
      .Add("_playButton", &FullScreenCountDown::_playButton)
      .Add("_currentItem", &FullScreenCountDown::_currentItem)
      .Add("_counting", &FullScreenCountDown::_counting);
}

// The pictures sit on a panel of their own (their common parent), shown only
// while counting; pictures placed right on this object share its activity.
engine::Object* FullScreenCountDown::Panel() const {
  // The first picture alone decides the panel, so the pictures are expected to share one parent.
  if (_countDownItems.empty() || !_countDownItems.front()) return nullptr;
  engine::Object* p = _countDownItems.front()->Parent();
  return p && p != object() ? p : nullptr;
}

void FullScreenCountDown::Awake() {
  for (auto& item : _countDownItems)
    if (item) item->SetActive(false);
  if (engine::Object* panel = Panel()) panel->SetActive(false);
  if (_playButton)
    _clickId = _playButton->onClick.Add([this] {
      // Checked before the overlay is touched, so a click during a count changes nothing.
      if (_counting) return;
      if (_overlay) _overlay->SetActive(false);
      StartCountDown();
    });
}

void FullScreenCountDown::Start() {
  if (_overlay) _overlay->SetActive(true);
}

void FullScreenCountDown::OnDestroy() {
  // The handler captures this, so it must not stay on a button that outlives the component.
  if (_playButton && _clickId) _playButton->onClick.Remove(_clickId);
}

void FullScreenCountDown::StartCountDown() {
  if (_counting) return;
  ManagerSound::StopNarration();
  if (_clickCatcher) _clickCatcher->SetActive(false);
  for (auto& item : _countDownItems)
    if (item) item->SetActive(false);
  _counting = true;
  if (engine::Object* panel = Panel()) panel->SetActive(true);
  // Back to the start, so the count can be run again.
  _currentItem = -1;
  StartRoutine(Count());
}

engine::Routine FullScreenCountDown::Count() {
  const int n = static_cast<int>(_countDownItems.size());
  // Three pictures show items 0, 1 and 2 for a second each. An empty list skips the loop, and the
  // end event fires without a wait.
  while (_currentItem + 1 < n) {
    if (_currentItem >= 0 && _countDownItems[static_cast<size_t>(_currentItem)])
      _countDownItems[static_cast<size_t>(_currentItem)]->SetActive(false);
    ++_currentItem;
    const size_t i = static_cast<size_t>(_currentItem);
    if (engine::Object* item = _countDownItems[i].Get()) {
      // Shrunk before it is activated, so it never appears at full size first. The tween ends at
      // scale 1 whatever scale was authored.
      item->SetLocalScale(engine::Vec3(0, 0, 0));
      item->SetActive(true);
      FrameTween::Scale(item, _timePerItem, CodeAnimation::CurveType::OUT_CUBIC, 1, 1, 1);
    }
    // Pictures beyond the end of the sound list appear silently.
    if (i < _soundEffects.size() && _soundEffects[i].ptr) ManagerSound::PlaySound(_soundEffects[i].ptr, false);
    co_await engine::Wait::Seconds(kSecondsPerItem);
  }
  // The loop hides a picture only when the next one comes, so the last is hidden here.
  if (_currentItem >= 0 && _currentItem < n && _countDownItems[static_cast<size_t>(_currentItem)])
    _countDownItems[static_cast<size_t>(_currentItem)]->SetActive(false);
  // _counting is still true here, so a listener that calls StartCountDown directly is ignored.
  _onEndCountDown.Invoke();
  if (engine::Object* panel = Panel()) panel->SetActive(false);
  _counting = false;
}
