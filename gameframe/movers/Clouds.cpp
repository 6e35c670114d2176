/*
 * Moves clouds left at speeds that Start draws once and Update matches to them by index, so a
 * cloud appended after Start stays still.
 */
#include "gameframe/movers/Clouds.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(Clouds)

void Clouds::Fields(engine::FieldList& f) {
  f.Add("clouds", &Clouds::clouds).Add("minSpeed", &Clouds::minSpeed).Add("maxSpeed", &Clouds::maxSpeed).Add("minX", &Clouds::minX);
}

void Clouds::Start() {
  _speeds.clear();
  for (size_t i = 0; i < clouds.size(); ++i) _speeds.push_back(engine::Random::Range(minSpeed, maxSpeed));
}

void Clouds::Update() {
  for (size_t i = 0; i < clouds.size() && i < _speeds.size(); ++i) {
    engine::Object* c = clouds[i].Get();
    if (!c) continue;
    engine::Vec3 p = c->LocalPosition();
    p.x -= _speeds[i] * engine::Time::DeltaTime();
    // Mirroring needs a negative minX: with -17, a cloud at -17.1 reappears at 17.1.
    if (p.x < minX) p.x = -p.x;
    c->SetLocalPosition(p);
  }
}
