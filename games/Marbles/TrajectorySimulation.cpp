/*
 * Predicts a marble's path by stepping its motion in numbers, then draws it as straight lines.
 * SimulatePath gathers the wall and stop boxes, walks the marble forward, and lets CheckBounce
 * correct the position at walls. The start, bounce points and end go to Draw, which uses two
 * permanent line renderers for the first stretch and creates extra lines for the rest.
 * RemoveExtraSegments clears those lines and the bounce points before the next prediction.
 */
#include "games/Marbles/TrajectorySimulation.h"

#include <cmath>

#include "games/Marbles/Controller.h"
#include "games/Marbles/Marble.h"
#include "games/Marbles/ShotMath.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "platform/time/Time.h"

ENGINE_REGISTER_COMPONENT(Marbles::TrajectorySimulation)

namespace Marbles {

using engine::Vec2;
using engine::Vec3;

void TrajectorySimulation::Fields(engine::FieldList& f) {
  f.Add("_lineRenderer", &TrajectorySimulation::_lineRenderer)
      .Add("_borderLineRenderer", &TrajectorySimulation::_borderLineRenderer)
      .Add("_maxIterations", &TrajectorySimulation::_maxIterations)
      .Add("_maxSegmentCount", &TrajectorySimulation::_maxSegmentCount)
      .Add("_segmentStepModulo", &TrajectorySimulation::_segmentStepModulo)
      .Add("_bounceLayerMask", &TrajectorySimulation::_bounceLayerMask)
      .Add("_lineTemplate", &TrajectorySimulation::_lineTemplate)
      .Add("_borderLineTemplate", &TrajectorySimulation::_borderLineTemplate);
}

void TrajectorySimulation::Start() { SetEnabled(false); }

bool TrajectorySimulation::Enabled() const { return _lineRenderer && _lineRenderer->Enabled(); }

void TrajectorySimulation::SetEnabled(bool show) {
  // The extra lines are separate objects that the two switches below do not reach, so hiding has
  // to destroy them.
  if (!show) RemoveExtraSegments();
  if (_lineRenderer) _lineRenderer->SetEnabled(show);
  if (_borderLineRenderer) _borderLineRenderer->SetEnabled(show);
}

static bool InsideAny(const std::vector<engine::Rect>& boxes, Vec2 p) {
  for (const engine::Rect& b : boxes)
    if (b.Contains(p)) return true;
  return false;
}

// forceDirection is used as the starting velocity. Without a body or a controller the previous
// drawing stays as it is.
void TrajectorySimulation::SimulatePath(engine::RigidBody* marble, Vec2 forceDirection) {
  Controller* c = Controller::Instance.Get();
  if (!marble || !c) return;
  _fromMarble = marble->GetComponent<Marble>();
  _hasBounced = false;
  // Nothing moves during the walk: the boxes the controller's tests look at are
  // taken once, so each step compares numbers instead of asking the physics.
  _wallBoxes.clear();
  for (const auto& w : c->GetWalls())
    if (w && w->IsActiveAndEnabled()) _wallBoxes.push_back(w->Bounds());
  _stopBoxes = c->MarbleBoxes(_fromMarble.Get());
  if (auto hole = c->HoleBox()) _stopBoxes.push_back(*hole);
  const float dt = engine::Time::FixedDeltaTime();
  const float drag = marble->Drag();
  Vec3 p(marble->Position(), marble->obj().Position().z);
  if (static_cast<int>(_segments.size()) != _maxSegmentCount) _segments.assign(static_cast<size_t>(_maxSegmentCount), Vec3{});
  if (_maxSegmentCount > 0) _segments[0] = p;
  _numSegments = 1;
  if (_maxIterations > 0) {
    // step is the distance covered in one physics tick, not a velocity; velocity 5 with a tick of
    // 0.02 gives 0.1.
    Vec3 step(forceDirection * dt, 0);
    int i = 0;
    while (_numSegments < _maxSegmentCount) {
      // Drag is applied before the move: a tick of 0.02 and a drag of 1 keep 98% of the step each
      // time.
      step = step * (1 - dt * drag);
      p = p + step;
      if (InsideAny(_wallBoxes, p.xy())) {
        Vec2 q = CheckBounce(marble, p, step);
        p.x = q.x;
        p.y = q.y;
        _bouncePoints.push_back(Vec3(p.x, p.y, 0));
        p.z = 0;
        // _bounceVel was made from step, so it too is a distance per tick and can replace it
        // directly.
        step = _bounceVel;
      } else if (InsideAny(_stopBoxes, p.xy())) {  // a marble or the hole
        break;
      }
      // Recorded points also limit the walk. With a modulo of 5 and a maximum of 20, points are
      // stored at steps 0, 5 and so on to 90, which fills the list and ends the loop unless
      // _maxIterations ends it sooner.
      if (std::fmod(static_cast<float>(i), _segmentStepModulo) == 0) _segments[static_cast<size_t>(_numSegments++)] = p;
      if (++i >= _maxIterations) break;
    }
  }
  _path.clear();
  _path.push_back(marble->obj().Position());
  // The bounce points are copied into _path because Draw clears _bouncePoints before it reads its
  // argument.
  if (_hasBounced) _path.insert(_path.end(), _bouncePoints.begin(), _bouncePoints.end());
  _path.push_back(p);
  Draw(_path);
}

// Returns the position to continue from and leaves the next step in _bounceVel. A cast that hits
// gives the circle's centre at contact and the reflected step; otherwise both pass through
// unchanged. The controller must exist, which SimulatePath has checked.
Vec2 TrajectorySimulation::CheckBounce(engine::RigidBody* marble, Vec3 position, Vec3 velocity) {
  Controller* c = Controller::Instance.Get();
  float r = c->GetMarbleRadius();
  Vec2 from = marble->Position();
  Vec2 d = ShotMath::Normalized(position.xy() - from);
  for (const engine::Rect& box : _wallBoxes) {
    if (!box.Contains(position.xy())) continue;
    engine::RaycastHit hit = engine::Physics::CircleCast(from, r * 0.5f, d, engine::kNoLimit, _bounceLayerMask);
    if (hit) {
      _hasBounced = true;
      _bounceVel = Vec3(c->CalculateBounce(velocity.xy(), hit.normal), 0);
      return hit.centroid;
    }
  }
  _bounceVel = velocity;
  return position.xy();
}

void TrajectorySimulation::Draw(const std::vector<Vec3>& points) {
  if (points.empty()) return;
  RemoveExtraSegments();
  auto two = [](engine::LineRenderer* l, Vec3 a, Vec3 b) {
    if (l) l->SetPositions({a, b});
  };
  Vec3 second = points.size() > 1 ? points[1] : points[0];
  two(_lineRenderer.Get(), points[0], second);
  two(_borderLineRenderer.Get(), points[0], second);
  // Starts at the second stretch, as the permanent renderers hold the first. Four points give
  // three stretches, so two extra lines are created, each with its border.
  for (size_t k = 1; k + 1 < points.size(); ++k) {
    engine::Object* line = _lineTemplate ? _lineTemplate->Instantiate(&obj()) : nullptr;
    engine::Object* border = _borderLineTemplate ? _borderLineTemplate->Instantiate(&obj()) : nullptr;
    auto* l = line ? line->GetComponent<engine::LineRenderer>() : nullptr;
    auto* b = border ? border->GetComponent<engine::LineRenderer>() : nullptr;
    _bounceLines.emplace_back(l);
    // Lines and borders are stored even when null, which is why the removal loops test each entry.
    _bounceBorderLines.emplace_back(b);
    two(l, points[k], points[k + 1]);
    two(b, points[k], points[k + 1]);
  }
}

void TrajectorySimulation::RemoveExtraSegments() {
  for (auto& l : _bounceLines)
    if (l) engine::Destroy(&l->obj());
  for (auto& l : _bounceBorderLines)
    if (l) engine::Destroy(&l->obj());
  // Emptying the points here as well makes the next simulation start without old bounces.
  _bouncePoints.clear();
  _bounceLines.clear();
  _bounceBorderLines.clear();
}

}  // namespace Marbles
