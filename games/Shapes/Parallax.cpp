/*
 * Works out a start and an end position for each layer and slides the layers between them with
 * FrameTween, or sets them directly at a share t of the way. Both position lists run parallel to
 * parallaxLayers; when the sizes differ, the moving methods call Start to rebuild them from the
 * layers' current places.
 */
#include "games/Shapes/Parallax.h"

#include <algorithm>

#include "gameframe/FrameTween.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"

ENGINE_REGISTER_COMPONENT(Shapes::Parallax)

namespace Shapes {

using engine::Vec3;
using Curve = CodeAnimation::CurveType;

void Parallax::Fields(engine::FieldList& f) {
  f.Add("parallaxLayers", &Parallax::parallaxLayers)
      .Add("parallaxFactors", &Parallax::parallaxFactors)
      .Add("startPositions", &Parallax::startPositions)
      .Add("endPositions", &Parallax::endPositions);
}

void Parallax::Start() {
  startPositions.clear();
  endPositions.clear();
  for (size_t i = 0; i < parallaxLayers.size(); ++i) {
    Vec3 p = parallaxLayers[i] ? parallaxLayers[i]->LocalPosition() : Vec3{};
    // A missing factor counts as 0, which leaves the layer where it is. With x = 4, factor 1 ends
    // at -4, 0.5 at 0 and 0 at 4.
    float factor = i == 0 ? 1.f : std::clamp(i < parallaxFactors.size() ? parallaxFactors[i] : 0.f, 0.f, 1.f);
    startPositions.push_back(p);
    endPositions.push_back(Vec3{p.x * (1 - 2 * factor), p.y, p.z});
  }
}

void Parallax::MoveAll(const std::vector<Vec3>& to, float duration) {
  if (startPositions.size() != parallaxLayers.size()) Start();
  for (size_t i = 0; i < parallaxLayers.size() && i < to.size(); ++i)
    if (parallaxLayers[i]) FrameTween::Move(parallaxLayers[i].Get(), duration, Curve::IN_OUT_SINE, to[i].x, to[i].y);
}

void Parallax::StartMovement1(float duration) {
  if (startPositions.size() != parallaxLayers.size()) Start();
  MoveAll(endPositions, duration);
}
void Parallax::StartMovement2(float duration) {
  if (startPositions.size() != parallaxLayers.size()) Start();
  MoveAll(startPositions, duration);
}

void Parallax::UpdatePositions(float t) {
  if (startPositions.size() != parallaxLayers.size()) Start();
  t = std::clamp(t, 0.f, 1.f);
  for (size_t i = 0; i < parallaxLayers.size(); ++i)
    if (parallaxLayers[i]) parallaxLayers[i]->SetLocalPosition(startPositions[i] + (endPositions[i] - startPositions[i]) * t);
}

}  // namespace Shapes
