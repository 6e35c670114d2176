/*
 * Plays the opening sequence as one routine started from Start: it queues the figure's animations,
 * covers the screen, starts the jingle, fades the cover and then loads the next scene. Absent
 * scene references are skipped, so the sequence still reaches its end.
 */
#include "app/hub/Splash.h"

#include <algorithm>

#include "app/scenes/Transition.h"
#include "app/sound/ManagerSound.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(Menu::Splash)

namespace Menu {

void Splash::Fields(engine::FieldList& f) {
  f.Add("_skeleton", &Splash::_skeleton)
      .Add("_foreground", &Splash::_foreground)
      .Add("_panel", &Splash::_panel)
      .Add("_jingle", &Splash::_jingle);
}

void Splash::Start() { StartRoutine(Run()); }

engine::Routine Splash::Run() {
  if (_skeleton && _skeleton->HasAnimation("llegada")) {
    _skeleton->SetAnimation(0, "llegada", false);
    // A delay of zero or less counts from the end of the previous animation:
    // "idle" starts a second before "llegada" ends.
    _skeleton->AddAnimation(0, "idle", false, -1);
  }
  const engine::Color opaque(1, 1, 1, 1), clear(1, 1, 1, 0);
  if (_foreground) _foreground->color = opaque;
  if (_panel) _panel->SetActive(true);
  ManagerSound::PlaySound(_jingle.ptr, false);

  float elapsed = 0;
  while (elapsed < kFadeTime) {
    co_await engine::Wait::NextFrame();
    elapsed += engine::Time::DeltaTime();
    // The last frame may pass the fade time: 0.6 / 0.5 is 1.2, clamped to 1, which leaves the
    // cover fully clear.
    if (_foreground) _foreground->color = engine::Color::Lerp(opaque, clear, std::clamp(elapsed / kFadeTime, 0.f, 1.f));
  }
  // Counted from the end of the fade, so "Lobby" is requested about 4.5 seconds after the start.
  co_await engine::Wait::Seconds(kStayTime);
  Transition::Load("Lobby");
}

}  // namespace Menu
