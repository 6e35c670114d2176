/*
 * Holds the race still while the player's aircraft touches this collider. Entering counts the
 * touch, speeds up the wolf and sets the level and parallax speeds to zero; staying repeats the
 * wolf's push; leaving calls off the push and restores VelocityBase. The _touching flag links the
 * three callbacks, so a contact that began before the race started is ignored until the next
 * enter.
 */
#include "games/Running/CollisionReduce.h"

#include "games/Running/Controller.h"
#include "games/Running/Wolf.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/physics/Collision.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(Running::CollisionReduce)

namespace Running {

void CollisionReduce::Fields(engine::FieldList& f) {
  f.Add("_forcePosition", &CollisionReduce::_forcePosition)
      .Add("_yViewportPos", &CollisionReduce::_yViewportPos)
      .Add("_touching", &CollisionReduce::_touching)
      .Add("_contacts", &CollisionReduce::_contacts);
}

void CollisionReduce::Start() {
  if (!_forcePosition) return;
  if (engine::Camera* cam = engine::Camera::Main())
    obj().SetPosition(engine::Vec3(cam->ViewportToWorld({0.5f, _yViewportPos}), 0));
}

void CollisionReduce::OnCollisionEnter(const engine::Collision& c) {
  Controller* game = Controller::Instance.Get();
  if (c.OtherTag() != "Player" || !game || !game->StartGame) return;
  _touching = true;
  ++_contacts;
  if (game->Wolf) game->Wolf->AccelerateByParallax(game->XRobotAccelerateWhenPlayerStops);
  game->ModifySingleParallax(0.f, 0.f, 0.f);
  game->ModifyLevelSpeed(0);
}

void CollisionReduce::OnCollisionStay(const engine::Collision& c) {
  Controller* game = Controller::Instance.Get();
  if (c.OtherTag() != "Player" || !game || !game->StartGame || !_touching) return;
  if (game->Wolf) game->Wolf->AccelerateByParallax(game->XRobotAccelerateWhenPlayerStops);
}

void CollisionReduce::OnCollisionExit(const engine::Collision& c) {
  Controller* game = Controller::Instance.Get();
  if (c.OtherTag() != "Player" || !game || !_touching) return;
  // Cleared before the StartGame test, so a contact that outlasts the race leaves no stale flag;
  // the speeds then stay as the race's ending set them.
  _touching = false;
  if (!game->StartGame) return;
  if (game->Wolf) game->Wolf->DesaccelerateByParallax();
  game->ModifySingleParallax({}, {}, {});
  game->ModifyLevelSpeed(game->VelocityBase);
}

}  // namespace Running
