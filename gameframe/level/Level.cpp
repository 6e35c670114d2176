/*
 * Drives a mini-game through its stages by pairing each shared step with a hook of the game.
 * Start, Next, End and Restart update the shared counters and flags first, so the hook that
 * follows already sees the new values. GameFinished gates the per-frame hook: End raises it and
 * Restart lowers it. The hub, canvas and fade are looked up at each use, and a missing one only
 * drops its part of the work.
 */
#include "gameframe/level/Level.h"

#include "app/hub/Main.h"
#include "app/scenes/Fade.h"
#include "app/scenes/Transition.h"
#include "app/sound/ManagerSound.h"
#include "platform/core/ComponentRegistry.h"
#include "frontend/canvas/CanvasController.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "playerdata/ManagerUser.h"
#include "playerdata/GameTable.h"
#include "playerdata/ProfileManager.h"

ENGINE_REGISTER_COMPONENT(Level)

void Level::Fields(engine::FieldList& f) {
  f.Add("GameName", &Level::GameName)
      .Add("Iterations", &Level::Iterations)
      .Add("CurrentLevel", &Level::CurrentLevel)
      .Add("GameFinished", &Level::GameFinished)
      .Add("Victory", &Level::Victory)
      .Add("FirstTime", &Level::FirstTime)
      .Add("score", &Level::score)
      .Add("congratsGap", &Level::congratsGap)
      .Add("currentGap", &Level::currentGap)
      .Add("backgroundSound", &Level::backgroundSound)
      .Add("playInstructionOnEnter", &Level::playInstructionOnEnter)
      .Add("instructionSound", &Level::instructionSound);
}

void Level::ResetCounters() {
  CurrentLevel = 0;
  score = 0;
  currentGap = 0;
}

void Level::Start() {
  ResetCounters();
  // Read once, before play: End and Restart leave it alone, so after a first win it still holds
  // true.
  FirstTime = !Profiles::ProfileManager::Instance().CheckIfGameCompleted(ManagerUser::CurrentProfile, GameName);
  if (CanvasController::Instance) CanvasController::Instance->ApplyCanvasState(CanvasController::CanvasState::IN_GAME);
  if (backgroundSound) {
    // The game's music replaces the menu's at once, without a fade.
    ManagerSound::StopMusic(false);
    ManagerSound::PlayMusic(backgroundSound.ptr, false);
  }
  if (playInstructionOnEnter) {
    if (instructionSound)
      ManagerSound::PlayNarration(instructionSound.ptr, true);
    else
      engine::Log::Warning("Level without an instruction narration");
  }
  Start2();
}

void Level::Update() {
  if (!GameFinished) Update2();
}

void Level::Next() {
  // Tested before the increment: with Iterations = 5, five calls raise CurrentLevel from 0 to 5
  // and the sixth wins without calling Next2.
  if (CurrentLevel == Iterations) {
    End(true);
    return;
  }
  ++CurrentLevel;
  Next2();
}

void Level::End(bool victory) {
  GameFinished = true;
  Victory = victory;
  Main* hub = Main::Instance.Get();
  // The win is reported before End2 and OnEndLevel run; a loss reports nothing here.
  if (victory && hub) hub->LevelDone(GameName);
  End2();
  if (hub)
    hub->OnEndLevel(this);
  else
    engine::Log::Warning("Level ended without a hub: no finish screen");
}

void Level::Restart() {
  ResetCounters();
  GameFinished = false;
  Restart2();
}

void Level::Restart2() {
  const Profiles::GameRow* row = Profiles::GameTable::Find(GameName);
  if (row && row->scene == engine::SceneManager::SceneOf(object()).name) Transition::Load(std::string(row->scene));
}

// The praise, wrong-answer sound and flash colours all come from the hub, so without one there is
// no reaction.
void Level::Answer(bool good) {
  Main* hub = Main::Instance.Get();
  if (!hub) return;
  if (good) {
    hub->GreatAction();
    return;
  }
  ManagerSound::PlaySound(hub->WrongAnswer.ptr, false);
  // A quick red flash: up over 0.05 s, no hold, down over 0.05 s; the image hides at the end.
  if (Fade::Instance)
    Fade::Instance->FadeTo(hub->WrongColorStart, hub->WrongColor, Fade::Option::Standard, 0.05f, 0.f);
}
