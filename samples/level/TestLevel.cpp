/*
 * Offers three handlers that drive a Level's answers and ending; each ignores calls once
 * GameFinished is set, so a late tap cannot score or end the game twice.
 */
#include "samples/level/TestLevel.h"

#include "app/scenes/Transition.h"
#include "app/hub/Main.h"
#include "platform/core/ComponentRegistry.h"
#include "playerdata/ProfileManager.h"

ENGINE_REGISTER_COMPONENT(TestLevel)

void TestLevel::Fields(engine::FieldList& f) {
  Level::Fields(f);
  f.Add("wrongAnswers", &TestLevel::wrongAnswers);
}

void TestLevel::Awake() {
  auto profile = Main::CurrentProfile();
  // A profile that already exists is left as it is.
  if (profile && !profile->Created) Profiles::ProfileManager::Instance().CreateProfile(profile->CharacterProfile);
}

void TestLevel::Good() {
  if (GameFinished) return;
  Answer(true);
  Next();
}

void TestLevel::Wrong() {
  if (GameFinished) return;
  ++wrongAnswers;
  Answer(false);
}

void TestLevel::Lose() {
  if (!GameFinished) End(false);
}

void TestLevel::Restart2() { Transition::Load("TestLevel"); }
