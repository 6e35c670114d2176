/*
 * Throws out short-lived sprites, moves them and draws them in batches. Update hands the frame's
 * time to Simulate, which ages and moves the living particles and then emits new ones from the
 * bursts and the rate. Those go through Emit, which holds the cap, to Spawn, which rolls the
 * starting values. Draw and WorldBounds read the same particles_ and map them with SpaceToWorld.
 * Timed emission needs Play first, since it resets the cycle clock and sizes burstDone_ to match
 * bursts; Emit works without it.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/random/Random.h"
#include "platform/render/Draw2D.h"
#include "platform/render/SdlConvert.h"
#include "platform/render/SoftCanvas.h"
#include "platform/render/SoftSource.h"
#include "platform/time/Time.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;

// Sorts the two ends first, so a range entered as {3, 1} draws the same values as {1, 3}.
float Pick(Vec2 range) { return Random::Range(std::min(range.x, range.y), std::max(range.x, range.y)); }

// A white disc with a soft edge, shared by every system without sprites.
Sprite* Dot() {
  static std::shared_ptr<Sprite> dot = [] {
    const int n = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float a = Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 4);  // opaque core, soft rim
        px[y * (s->pitch / 4) + x] = (static_cast<Uint32>(a * 255 + 0.5f) << 24) | 0xFFFFFFu;
      }
    auto sp = Sprite::FromSurface(s, {0.5f, 0.5f}, n);
    SDL_FreeSurface(s);
    return sp;
  }();
  return dot.get();
}
}  // namespace

void ParticleBurst::Fields(FieldList& f) { f.Add("time", &ParticleBurst::time).Add("count", &ParticleBurst::count); }

void ParticleSystem::Fields(FieldList& f) {
  Renderer::Fields(f);
  f.Add("duration", &ParticleSystem::duration)
      .Add("looping", &ParticleSystem::looping)
      .Add("playOnAwake", &ParticleSystem::playOnAwake)
      .Add("maxParticles", &ParticleSystem::maxParticles)
      .Add("startLifetime", &ParticleSystem::startLifetime)
      .Add("startSpeed", &ParticleSystem::startSpeed)
      .Add("startSize", &ParticleSystem::startSize)
      .Add("startRotation", &ParticleSystem::startRotation)
      .Add("angularVelocity", &ParticleSystem::angularVelocity)
      .Add("startColor", &ParticleSystem::startColor)
      .Add("startColors", &ParticleSystem::startColors)
      .Add("gravityModifier", &ParticleSystem::gravityModifier)
      .Add("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .Add("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Add("rateOverTime", &ParticleSystem::rateOverTime)
      .Add("bursts", &ParticleSystem::bursts)
      .Add("shape", &ParticleSystem::shape)
      .Add("radius", &ParticleSystem::radius)
      .Add("boxSize", &ParticleSystem::boxSize)
      .Add("angle", &ParticleSystem::angle)
      .Add("spread", &ParticleSystem::spread)
      .Add("simulationSpace", &ParticleSystem::simulationSpace)
      .Add("sprites", &ParticleSystem::sprites);
}

void ParticleSystem::Start() {
  if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

// Starts a fresh cycle at time 0; particles left from an earlier run stay alive. While playing it
// does nothing, so a second call cannot repeat the opening bursts.
void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  burstDone_.assign(bursts.size(), false);
  // Bursts at the very start go out at once.
  for (size_t i = 0; i < bursts.size(); ++i)
    if (bursts[i].time <= 0) {
      // Simulate fires bursts later than the time its step starts from, which is 0 on the first
      // step, so a burst at 0 would be missed if it did not go out here.
      Emit(bursts[i].count);
      burstDone_[i] = true;
    }
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

// Local particles are mapped with the object's current matrix and so follow it; World ones were
// mapped once in Spawn and no longer depend on the object.
Affine ParticleSystem::SpaceToWorld() const {
  return simulationSpace == SimulationSpace::Local ? object()->LocalToWorld() : Affine{};
}

// The order of the random draws shapes the result: with a seeded generator, an added or swapped
// draw changes the particles that follow.
void ParticleSystem::Spawn() {
  Particle p;
  Vec2 pos{0, 0}, dir;
  float throwAngle = (angle + Random::Range(-0.5f, 0.5f) * spread) * kDegToRad;
  dir = {std::cos(throwAngle), std::sin(throwAngle)};
  switch (shape) {
    case ParticleShape::Point: break;
    // The square root evens out the density: the inner half of the radius holds a quarter of the
    // area, and sqrt(0.25) = 0.5 sends a quarter of the draws there.
    case ParticleShape::Circle: {
      // Uniform over the disc, thrown away from its centre.
      float a = Random::Range(0.f, 6.2831853f), r = radius * std::sqrt(Random::Value());
      dir = {std::cos(a), std::sin(a)};
      pos = dir * r;
      break;
    }
    case ParticleShape::Box:
      pos = {Random::Range(-0.5f, 0.5f) * boxSize.x, Random::Range(-0.5f, 0.5f) * boxSize.y};
      break;
  }
  if (simulationSpace == SimulationSpace::World) {
    const Affine& m = object()->LocalToWorld();
    pos = m.Apply(pos);
    // Normalized again so that the object's scale does not change the speed.
    dir = m.ApplyVector(dir).Normalized();
  }
  p.pos = pos;
  p.vel = dir * Pick(startSpeed);
  // The floor keeps LookAt from dividing by a zero life.
  p.life = std::max(Pick(startLifetime), 1e-3f);
  p.size = Pick(startSize);
  p.rotation = Pick(startRotation);
  p.spin = Pick(angularVelocity);
  p.color = startColors.empty() ? startColor : startColors[static_cast<size_t>(Random::Range(0, static_cast<int>(startColors.size())))];
  if (!sprites.empty()) p.sprite = Random::Range(0, static_cast<int>(sprites.size()));
  particles_.push_back(p);
}

// Stops at maxParticles and forgets the rest: with 995 alive and a cap of 1000, Emit(10) adds 5.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn();
}

// Emission comes after the movement, so a particle emitted here is first drawn at its spawn place
// with age 0.
void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Age and move what is out.
  Vec2 g{0, -kGravity * gravityModifier};
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    p.age += dt;
    // Dead particles are skipped and the living copied down over them in order; the resize then
    // cuts the tail.
    if (p.age >= p.life) continue;
    // Velocity changes before position, so gravity shows in the same step: from rest, with
    // gravityModifier 1 and dt 0.1, vel.y becomes -0.981 and the particle drops 0.0981.
    p.vel += g * dt;
    p.pos += p.vel * dt;
    p.rotation += p.spin * dt;
    particles_[kept++] = p;
  }
  particles_.resize(kept);
  if (!playing_) return;

  float before = cycleTime_;
  cycleTime_ += dt;
  float length = std::max(duration, 1e-3f);
  // The window is open at its start and closed at its end, so a burst on the border of two steps
  // goes out once.
  for (size_t i = 0; i < bursts.size(); ++i)
    if (!burstDone_[i] && bursts[i].time > before && bursts[i].time <= cycleTime_) {
      Emit(bursts[i].count);
      burstDone_[i] = true;
    }
  // Time past the cycle's end owes nothing: from 4.9 to 5.1, with a duration of 5 and a rate of
  // 10, the debt grows by 1, not 2.
  emitDebt_ += rateOverTime * (std::min(cycleTime_, length) - std::min(before, length));
  // Whole particles go out and the fraction waits: a debt of 2.7 emits 2 and carries 0.7 into the
  // next step.
  int n = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(n);
  Emit(n);
  if (cycleTime_ >= length) {
    if (!looping) {
      playing_ = false;
      return;
    }
    // The next cycle: its bursts again, from its start.
    cycleTime_ -= length;
    // The overshoot was kept, so 5.1 became 0.1. Bursts up to that time go out now, because the
    // next step looks only at times after it.
    burstDone_.assign(bursts.size(), false);
    for (size_t i = 0; i < bursts.size(); ++i)
      if (bursts[i].time <= cycleTime_) {
        Emit(bursts[i].count);
        burstDone_[i] = true;
      }
  }
}

// A particle's colour and half size at its age; false when it cannot be seen.
bool ParticleSystem::LookAt(const Particle& p, SDL_Color& col, float& half) const {
  const float t = p.age / p.life;
  Color c = p.color;
  if (!colorOverLifetime.Empty()) c = c * colorOverLifetime.Evaluate(t);
  col = ToSdlColor(c);
  half = 0.5f * p.size * Lerp(sizeOverLifetime.x, sizeOverLifetime.y, t);
  return col.a != 0;
}

bool ParticleSystem::WorldBounds(Rect& out) const {
  if (particles_.empty()) return false;
  Affine m = SpaceToWorld();
  // The margin around the centres is the full size at the larger life factor. A turned square
  // reaches about 0.71 of its size from its centre, so it stays inside.
  float big = 0;
  Vec2 first = m.Apply(particles_[0].pos), lo = first, hi = first;
  for (const Particle& p : particles_) {
    Vec2 w = m.Apply(p.pos);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    big = std::max(big, p.size * std::max(sizeOverLifetime.x, sizeOverLifetime.y));
  }
  // Local sizes are scaled by the object, so the margin grows with its longer axis; World sizes
  // are already in world units.
  if (simulationSpace == SimulationSpace::Local) big *= std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  out = {lo.x - big, lo.y - big, hi.x - lo.x + 2 * big, hi.y - lo.y + 2 * big};
  return true;
}

void ParticleSystem::Draw(const RenderContext& ctx) {
  if (particles_.empty()) return;
  Affine toScreen = ctx.worldToScreen * SpaceToWorld();
  float pixelScale = std::hypot(toScreen.a, toScreen.b);  // pixels per unit of the simulation space
  SDL_BlendMode mode = ToSdlBlend(ctx.Blend(blend));
  bool soft = SoftCanvas::IsAttached(ctx.renderer);
  // One batch of quads per picture.
  int pictures = static_cast<int>(sprites.size());
  for (int pic = -1; pic < pictures; ++pic) {
    Sprite* sp = pic < 0 ? Dot() : sprites[static_cast<size_t>(pic)].Get();
    if (!sp) continue;
    vertices_.clear();
    indices_.clear();
    float largest = 0;
    for (const Particle& p : particles_)
      if (p.sprite == pic) largest = std::max(largest, p.size);
    if (largest <= 0) continue;
    Vec2 aspect = sp->Size();
    float norm = std::max(aspect.x, aspect.y);
    // The longer side becomes 1: a sprite of 2 x 1 units gives {1, 0.5}, so a particle's size is
    // the length of its longer side.
    aspect = norm > 0 ? aspect / norm : Vec2{1, 1};
    SDL_FRect uv;
    SDL_Texture* tex = sp->Texture(ctx.renderer, largest * pixelScale * aspect.x, largest * pixelScale * aspect.y, uv);
    if (!tex) continue;
    if (soft && SoftSource::Find(tex)) {
      // Drawn by the engine: each particle a small picture at its own size and turn.
      for (const Particle& p : particles_) {
        if (p.sprite != pic) continue;
        SDL_Color col;
        float half;
        if (!LookAt(p, col, half)) continue;
        Rect local{-half * aspect.x, -half * aspect.y, 2 * half * aspect.x, 2 * half * aspect.y};
        Draw2D::Quad(ctx.renderer, tex, toScreen * Affine::TRS(p.pos, p.rotation, {1, 1}), local, uv, col, mode);
      }
      continue;
    }
    for (const Particle& p : particles_) {
      if (p.sprite != pic) continue;
      SDL_Color col;
      float half;
      if (!LookAt(p, col, half)) continue;
      float cs = std::cos(p.rotation * kDegToRad), sn = std::sin(p.rotation * kDegToRad);
      Vec2 ax{cs * half * aspect.x, sn * half * aspect.x}, ay{-sn * half * aspect.y, cs * half * aspect.y};
      Vec2 corner[4] = {p.pos - ax + ay, p.pos + ax + ay, p.pos + ax - ay, p.pos - ax - ay};
      // uv.w and uv.h are the far edges, not a width and height.
      SDL_FPoint tc[4] = {{uv.x, uv.y}, {uv.w, uv.y}, {uv.w, uv.h}, {uv.x, uv.h}};
      int base = static_cast<int>(vertices_.size());
      for (int k = 0; k < 4; ++k) {
        Vec2 s = toScreen.Apply(corner[k]);
        vertices_.push_back({{s.x, s.y}, col, tc[k]});
      }
      indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (indices_.empty()) continue;
    // The tint travels in the vertices, so the texture's own modulation is set to neutral.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, mode);
    SDL_RenderGeometry(ctx.renderer, tex, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
}

ENGINE_REGISTER_COMPONENT(engine::ParticleSystem)

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

}  // namespace engine
