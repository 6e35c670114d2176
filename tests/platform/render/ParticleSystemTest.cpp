/*
 * Exercises the particle system mostly through counts, positions and velocities after a known
 * number of frames, and finally through drawn pixels. The fixture makes an emitter that does
 * nothing by itself, so a test either throws a count with Emit or sets a rate and bursts and calls
 * Play. Engine frames of 1/60 s then age and move the particles. Random numbers come from one
 * shared generator, seeded before each test so that runs repeat.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Runtime.h"
#include "tests/platform/render/OffscreenTarget.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() {
    Random::Seed(7);
    emitter = World::Get().Create("Emitter");
    ps = emitter->AddComponent<ParticleSystem>();
    // With no automatic start and no rate, particles come only from what a test asks for. The 10 s
    // lifetime outlasts the longest run here, 150 frames or 2.5 s, so counts do not drop unless a
    // test shortens it.
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    ps->startLifetime = {10, 10};
  }
  void TearDown() override {
    engine::Runtime::Restart();
    View::SetScreenSize(1280, 720);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(1 / 60.f);
  }
  Object* emitter = nullptr;
  ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, EmitThrowsACountUpToTheCapAndLifetimesEndThem) {
  ps->Emit(100);
  EXPECT_EQ(ps->ParticleCount(), 100);
  EXPECT_FALSE(ps->IsPlaying()) << "emitting a count does not start playing";
  ps->maxParticles = 120;
  // Only 20 of these fit under the cap of 120; the rest are not thrown.
  ps->Emit(100);
  EXPECT_EQ(ps->ParticleCount(), 120);
  // The 120 particles still out live for 10 s and fill the cap, so the next 50 would have no room.
  ps->Clear();
  ps->startLifetime = {0.5f, 1.0f};
  ps->Emit(50);
  Frames(27);  // 0.45 s: none has reached its lifetime yet
  EXPECT_EQ(ps->ParticleCount(), 50);
  Frames(36);  // 1.05 s
  EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayingEmitsItsRateAndBurstsEachCycle) {
  struct Case {
    const char* what;
    float rate;
    std::vector<ParticleBurst> bursts;
    bool looping;
    int frames;
    int want;
  };
  // Nothing dies during a case, so the count is the total thrown. 93 frames are 1.55 s, which
  // takes in the bursts at 0.5 s and 1.5 s: 60 particles.
  const Case cases[] = {
      {"20 a second for one second", 20, {}, true, 60, 20},
      {"a burst at 0.5 s has not gone out at 0.4 s", 0, {{0.5f, 30}}, true, 24, 0},
      {"a burst at 0.5 s goes out once a cycle", 0, {{0.5f, 30}}, true, 33, 30},
      {"and again in the next cycle of 1 s", 0, {{0.5f, 30}}, true, 93, 60},
      {"a burst at 0 goes out on play", 0, {{0, 100}}, true, 1, 100},
      {"without looping, one cycle only", 0, {{0.5f, 30}}, false, 150, 30},
      {"without looping, the rate stops at the end of the cycle", 10, {}, false, 120, 10},
  };
  for (const Case& c : cases) {
    ps->Clear();
    // Stop alone keeps the particles already out, and Clear alone does not end the play, so both
    // are needed for a case to start from an empty first cycle.
    ps->Stop();
    ps->duration = 1;
    ps->rateOverTime = c.rate;
    ps->bursts = c.bursts;
    ps->looping = c.looping;
    ps->Play();
    Frames(c.frames);
    EXPECT_NEAR(ps->ParticleCount(), c.want, 1) << c.what;
  }
  // This looks at the last case in the table, which must therefore stay one without looping.
  EXPECT_FALSE(ps->IsPlaying()) << "a cycle without looping ends the play";
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndKeepsOrClearsWhatIsOut) {
  ps->rateOverTime = 60;
  ps->Play();
  Frames(30);
  int out = ps->ParticleCount();
  EXPECT_GT(out, 25);
  ps->Stop();
  Frames(30);
  EXPECT_EQ(ps->ParticleCount(), out);
  // Alive covers particles still out, not just playing, so it turns false only once they are
  // cleared too.
  EXPECT_TRUE(ps->IsAlive());
  ps->Stop(true);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, SpeedDirectionAndGravity) {
  ps->startSpeed = {2, 2};
  ps->angle = 0;
  ps->spread = 0;
  emitter->SetLocalRotation(90);  // world space: thrown along the object's turned x axis
  emitter->SetLocalPosition(Vec3{1, 1, 0});
  ps->Emit(1);
  // A reference into the live particle list, not to be used after the Clear below; the later
  // checks read the list again.
  const auto& p = ps->Particles()[0];
  EXPECT_NEAR(p.pos.x, 1, 1e-4f);
  EXPECT_NEAR(p.vel.x, 0, 1e-4f);
  EXPECT_NEAR(p.vel.y, 2, 1e-4f);
  ps->Clear();
  ps->startSpeed = {0, 0};
  ps->gravityModifier = 1;
  ps->Emit(1);
  Frames(60);
  EXPECT_NEAR(ps->Particles()[0].vel.y, -9.81f, 0.01f);
  // Free fall for 1 s from y 1 drops 4.905 units. Moving in steps of 1/60 s can be off by about
  // 0.08, which the tolerance of 0.1 allows for.
  EXPECT_NEAR(ps->Particles()[0].pos.y, 1 - 0.5f * 9.81f, 0.1f);
}

TEST_F(ParticleSystemTest, ShapesPlaceParticlesInsideThem) {
  ps->startSpeed = {1, 1};
  ps->shape = ParticleShape::Circle;
  ps->radius = 2;
  ps->Emit(200);
  float farthest = 0;
  for (const auto& p : ps->Particles()) {
    farthest = std::max(farthest, p.pos.Length());
    // Thrown away from the centre.
    EXPECT_GT(Vec2::Dot(p.pos, p.vel), -1e-4f);
  }
  EXPECT_LE(farthest, 2.0001f);
  // Guards against particles bunched at the centre, which the upper limit alone would let through.
  EXPECT_GT(farthest, 1.5f);
  ps->Clear();
  ps->shape = ParticleShape::Box;
  ps->boxSize = {4, 1};
  ps->Emit(200);
  float wide = 0;
  for (const auto& p : ps->Particles()) {
    EXPECT_LE(std::fabs(p.pos.x), 2.0001f);
    EXPECT_LE(std::fabs(p.pos.y), 0.5001f);
    wide = std::max(wide, std::fabs(p.pos.x));
  }
  EXPECT_GT(wide, 1.5f);
}

TEST_F(ParticleSystemTest, LocalSimulationMovesWithTheEmitter) {
  ps->startSpeed = {0, 0};
  ps->simulationSpace = SimulationSpace::Local;
  ps->Emit(1);
  Rect before;
  ASSERT_TRUE(ps->WorldBounds(before));
  emitter->SetLocalPosition(Vec3{3, 0, 0});
  Rect after;
  ASSERT_TRUE(ps->WorldBounds(after));
  EXPECT_NEAR(after.Center().x - before.Center().x, 3, 1e-4f);
  ps->simulationSpace = SimulationSpace::World;
  // The local particle would otherwise still count towards the bounds and shift their centre.
  ps->Clear();
  ps->Emit(1);
  emitter->SetLocalPosition(Vec3{0, 0, 0});
  ASSERT_TRUE(ps->WorldBounds(after));
  EXPECT_NEAR(after.Center().x, 3, 1e-4f) << "world particles stay where they were thrown";
}

TEST_F(ParticleSystemTest, TheSameSeedThrowsTheSameParticles) {
  ps->startSpeed = {1, 5};
  ps->startSize = {0.1f, 0.4f};
  Random::Seed(42);
  ps->Emit(20);
  // Has to be a copy, as Clear and the second Emit change the system's own list.
  auto first = ps->Particles();
  ps->Clear();
  // Seeded right before emitting, since any random number drawn in between would shift the
  // sequence.
  Random::Seed(42);
  ps->Emit(20);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].vel, ps->Particles()[i].vel);
    EXPECT_EQ(first[i].size, ps->Particles()[i].size);
  }
}

TEST_F(ParticleSystemTest, DrawnWithTheirColourAndSizeOverLife) {
  test::OffscreenTarget t(160, 90);  // 12 pixels a unit
  World::Get().Create("Camera")->AddComponent<Camera>()->background = {0, 0, 0, 1};
  ps->startSpeed = {0, 0};
  ps->startSize = {2, 2};
  ps->startLifetime = {1, 1};
  ps->startColor = {0, 1, 0, 1};
  ps->sizeOverLifetime = {1, 0.2f};
  ps->colorOverLifetime = Gradient({{0, {1, 1, 1, 1}}, {0.5f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
  ps->Emit(1);
  t.Frame();
  EXPECT_GT(t.At(80, 45).g, 240);
  // Two units are 24 pixels, 12 to each side, so 8 from the centre is inside.
  EXPECT_GT(t.At(80 + 8, 45).g, 200) << "two units wide at birth";
  for (int i = 0; i < 45; ++i) t.Frame();  // three quarters of its life
  // At three quarters of its life the size factor is 1 - 0.8 x 0.75 = 0.4, so the particle reaches
  // under 5 pixels from its centre. Its alpha, falling from 1 at half its life to 0 at the end, is
  // about 0.5, which gives green near 128 on black.
  EXPECT_LT(t.At(80 + 8, 45).g, 10) << "shrunk";
  EXPECT_NEAR(t.At(80, 45).g, 128, 30) << "half faded";
}

}  // namespace
}  // namespace engine
