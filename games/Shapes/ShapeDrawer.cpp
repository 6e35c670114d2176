/*
 * Runs strokes as a small state machine driven by Update: a press begins a stroke, held frames
 * extend it, a release finishes it, and _disabled gates all three. Every position moves the
 * trails, but only those the reducer accepts become corners with markers and segments. The corners
 * are also kept in _points, whose last entry is where the next segment starts. EndStroke closes
 * the gate itself; its delayed routine opens it again only if _generation is unchanged and the
 * controller still waits.
 */
#include "games/Shapes/ShapeDrawer.h"

#include "app/quenby/Routines.h"
#include "app/sound/ManagerSound.h"
#include "games/Shapes/Controller.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

ENGINE_REGISTER_COMPONENT(Shapes::ShapeDrawer)

namespace Shapes {

using engine::Vec2;
using engine::Vec3;

void ShapeDrawer::Fields(engine::FieldList& f) {
  f.Add("_trail", &ShapeDrawer::_trail)
      .Add("_trail2", &ShapeDrawer::_trail2)
      .Add("pointsParent", &ShapeDrawer::pointsParent)
      .Add("pointsParent2", &ShapeDrawer::pointsParent2)
      .Add("pointTemplate", &ShapeDrawer::pointTemplate)
      .Add("pointTemplate2", &ShapeDrawer::pointTemplate2)
      .Add("linesParent", &ShapeDrawer::linesParent)
      .Add("lineTemplate", &ShapeDrawer::lineTemplate)
      .Add("lineTemplate2", &ShapeDrawer::lineTemplate2)
      .Add("_drawing", &ShapeDrawer::_drawing)
      .Add("_disabled", &ShapeDrawer::_disabled)
      .Add("_segCount", &ShapeDrawer::_segCount)
      .Add("_maxAngleVariance", &ShapeDrawer::_maxAngleVariance)
      .Add("_segmentDistance", &ShapeDrawer::_segmentDistance)
      .Add("_minPointDistance", &ShapeDrawer::_minPointDistance)
      .Add("traceStarted", &ShapeDrawer::traceStarted)
      .Add("pointSounds", &ShapeDrawer::pointSounds)
      .Add("_strokes", &ShapeDrawer::_strokes);
}

void ShapeDrawer::Awake() {
  for (auto* t : {_trail.Get(), _trail2.Get()})
    if (t) t->emitting = false;
}

// Without a main camera the screen position is returned unconverted.
Vec2 ShapeDrawer::GetMousePosition() {
  engine::Camera* cam = engine::Camera::Main();
  Vec2 screen = engine::Input::PointerPosition();
  return cam ? cam->ScreenToWorld(screen) : screen;
}

void ShapeDrawer::Update() {
  if (_disabled) return;
  if (engine::Input::PointerDown()) {
    StartStroke(GetMousePosition());
    return;
  }
  // traceStarted is set by StartStroke, so the release of a press made while the drawer was
  // disabled does not end anything.
  if (traceStarted && engine::Input::PointerUp()) {
    EndStroke(GetMousePosition());
    return;
  }
  if (_drawing) FollowStroke(GetMousePosition());
}

void ShapeDrawer::StartDrawing() {
  _disabled = false;
  ShowContainers(true);
}

void ShapeDrawer::ShowContainers(bool show) {
  for (auto* o : {pointsParent.Get(), pointsParent2.Get(), linesParent.Get()})
    if (o) o->SetActive(show);
}

void ShapeDrawer::Disable() {
  _drawing = false;
  // A release after this belongs to no stroke.
  traceStarted = false;
  for (auto* t : {_trail.Get(), _trail2.Get()})
    if (t) t->emitting = false;
  _disabled = true;
  // A stroke that ended at generation 4 finds 5 here when its delayed routine wakes, and so leaves
  // the drawer disabled.
  ++_generation;
  _reducer.Clear();
  ClearPoints();
  ShowContainers(false);
}

void ShapeDrawer::ClearPoints() {
  // Everything under the three parents is destroyed, so templates must not be kept there. The
  // child list is copied first so the loop does not walk a list that may change under it.
  for (auto* parent : {pointsParent.Get(), pointsParent2.Get(), linesParent.Get()})
    if (parent)
      for (engine::Object* child : std::vector<engine::Object*>(parent->Children())) engine::Destroy(child);
  _points.clear();
}

void ShapeDrawer::CreatePoint(Vec2 pos) {
  auto marker = [&](engine::Object* tmpl, engine::Object* parent) {
    if (!tmpl || !parent) return;
    engine::Object* o = engine::Instantiate(tmpl, parent);
    // The marker takes the stroke's x and y but keeps its template's depth.
    o->SetPosition(Vec3(pos, tmpl->Position().z));
    o->SetActive(true);
  };
  marker(pointTemplate.Get(), pointsParent.Get());
  // The corner is recorded even when a template or parent is missing, since later segments start
  // from it.
  _points.push_back(pos);
  marker(pointTemplate2.Get(), pointsParent2.Get());
  if (!pointSounds.empty()) {
    int i = engine::Random::Range(0, static_cast<int>(pointSounds.size()));
    ManagerSound::PlaySound(pointSounds[static_cast<size_t>(i)].ptr, true);
  }
}

void ShapeDrawer::CreateSegment(Vec2 from, Vec2 to) {
  for (auto* tmpl : {lineTemplate.Get(), lineTemplate2.Get()}) {
    if (!tmpl || !linesParent) continue;
    engine::Object* o = engine::Instantiate(tmpl, linesParent.Get());
    o->SetPosition(Vec3(from, tmpl->Position().z));
    o->SetActive(true);
    if (auto* line = o->GetComponent<engine::LineRenderer>()) {
      // World space makes both end points absolute; in local space they would be shifted by the
      // object's own position, which is already from.
      line->useWorldSpace = true;
      line->SetPositions({Vec3(from, 0), Vec3(to, 0)});
    }
  }
}

// Replaces a trail with a copy that starts at p. The reference parameter is the member itself, so
// FollowStroke moves the copy from then on. The copy is placed and cleared before it emits, so no
// streak leads in from the old position.
void ShapeDrawer::RenewTrail(engine::Ref<engine::TrailRenderer>& trail, Vec2 p) {
  if (!trail) return;
  engine::Object* old = &trail->obj();
  engine::Object* copy = engine::Instantiate(old, &obj());
  copy->name = old->name;
  copy->SetPosition(Vec3(p, old->Position().z));
  old->SetActive(false);
  engine::Destroy(old, 1.f);
  trail = copy->GetComponent<engine::TrailRenderer>();
  if (!trail) return;
  copy->SetActive(true);
  trail->Clear();
  trail->emitting = true;
}

void ShapeDrawer::StartStroke(Vec2 p) {
  for (auto* t : {_trail.Get(), _trail2.Get()})
    if (t) t->Clear();
  ClearPoints();
  _drawing = true;
  // Copied on every press, so changed fields apply from the next stroke. The list is positional
  // and must follow the order of the reducer's settings.
  _reducer.MutableSettings() = {_segCount, _maxAngleVariance, _segmentDistance, _minPointDistance};
  _reducer.Begin(p);
  CreatePoint(p);
  RenewTrail(_trail, p);
  RenewTrail(_trail2, p);
  traceStarted = true;
}

void ShapeDrawer::FollowStroke(Vec2 p) {
  for (auto* t : {_trail.Get(), _trail2.Get()})
    if (t) t->obj().SetPosition(Vec3(p, t->obj().Position().z));
  if (_reducer.Follow(p)) {
    // Must come before CreatePoint, which appends p: with corners A and B stored and p at C, this
    // draws B to C.
    if (!_points.empty()) CreateSegment(_points.back(), p);
    CreatePoint(p);
  }
}

void ShapeDrawer::EndStroke(Vec2 p) {
  _drawing = false;
  for (auto* t : {_trail.Get(), _trail2.Get()})
    if (t) t->emitting = false;
  traceStarted = false;
  _disabled = true;
  if (!_reducer.Drawing()) return;  // a release with no stroke behind it
  if (!_points.empty()) CreateSegment(_points.back(), p);
  // The reducer has to take the release point before the controller is given its corners below.
  _reducer.End(p);
  CreatePoint(p);
  ++_strokes;
  if (_controller) _controller->FinishDrawing(_reducer.Points());
  int generation = _generation;
  StartRoutine(Quenby::Routines::Do(1.f, [this, generation] {
    for (auto* t : {_trail.Get(), _trail2.Get()})
      if (t) t->Clear();
    ClearPoints();
    if (generation != _generation) return;  // disabled meanwhile: the iteration is over
    if (_controller && _controller->waitingForUser) _disabled = false;
  }));
}

}  // namespace Shapes
