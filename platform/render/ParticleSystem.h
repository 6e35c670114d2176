#pragma once
// Sprites (or soft dots) thrown out of a point, a circle or a box. Playing, it
// emits `rateOverTime` particles a second and its bursts during each cycle of
// `duration` seconds (again and again when looping); Emit(n) throws n at once
// whether it plays or not. Each particle draws its lifetime, speed, size,
// rotation, spin and colour from the ranges given as [min, max], falls with
// gravityModifier x 9.81 units/s^2, and scales and tints over its life.
// Simulated in game time, with the app's seeded random generator.
#include <memory>
#include <vector>

#include "platform/core/FieldRefs.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

struct SDL_Color;
struct SDL_Vertex;

namespace engine {

enum class ParticleShape { Point, Circle, Box };
enum class SimulationSpace { Local, World };

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 10;
  static void Fields(FieldList& f);
};

class ParticleSystem : public Renderer {
 public:
  // Out of line: the vertex list is of an SDL type only the source file sees.
  ParticleSystem();
  ~ParticleSystem() override;
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  int maxParticles = 1000;
  Vec2 startLifetime{1, 1};      // seconds, [min, max]
  Vec2 startSpeed{2, 2};         // units/s
  Vec2 startSize{0.2f, 0.2f};    // world units
  Vec2 startRotation{0, 0};      // degrees
  Vec2 angularVelocity{0, 0};    // degrees/s
  Color startColor{1, 1, 1, 1};
  std::vector<Color> startColors;  // non-empty: each particle picks one of these instead
  float gravityModifier = 0;
  Vec2 sizeOverLifetime{1, 1};   // size factor at birth and at death
  Gradient colorOverLifetime;    // multiplies the start colour; empty: unchanged
  float rateOverTime = 10;       // particles per second while playing
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Point;
  float radius = 0.5f;           // circle
  Vec2 boxSize{1, 1};            // box
  float angle = 90;              // point and box: direction of throw, degrees from +x
  float spread = 360;            // point and box: width of the throw around `angle`, degrees
  SimulationSpace simulationSpace = SimulationSpace::World;
  std::vector<Asset<Sprite>> sprites;  // each particle picks one; none: a soft round dot
  static void Fields(FieldList& f);

  void Play();
  // Ends emission; the particles already out live on unless `clear`.
  void Stop(bool clear = false);
  void Emit(int count);
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return playing_; }
  // Playing or with particles still alive.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Advances every particle and the emission by dt seconds.
  void Simulate(float dt);

  struct Particle {
    Vec2 pos, vel;  // in the simulation space
    float age = 0, life = 1;
    float size = 1, rotation = 0, spin = 0;
    Color color;
    int sprite = -1;  // index into `sprites`, -1 for the dot
  };
  const std::vector<Particle>& Particles() const { return particles_; }

  void Start() override;
  void Update() override;
  void Draw(const RenderContext& ctx) override;
  bool WorldBounds(Rect& out) const override;

 private:
  void Spawn();
  bool LookAt(const Particle& p, SDL_Color& col, float& half) const;
  Affine SpaceToWorld() const;
  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0, emitDebt_ = 0;
  std::vector<bool> burstDone_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ParticleShape, "Point", "Circle", "Box")
ENGINE_ENUM_NAMES(engine::SimulationSpace, "Local", "World")
