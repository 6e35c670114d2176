/*
 * Puts a skeletal figure into the renderer: it loads the data and its sprites, passes play calls
 * to an AnimationState, and draws the posed slots. Initialize ties data, state, pose and sprites
 * together, and must run before animations are queued because it clears the tracks. Each late step
 * advances time and then poses the skeleton; the play and clear calls only set a dirty flag, and
 * Draw poses again when that flag is still set. Bounds and bone positions read the last pose
 * without refreshing it.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/render/Draw2D.h"
#include "platform/render/SdlConvert.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonFile.h"
#include "platform/time/Time.h"

namespace engine {

namespace {
// Matches the unit square centred on 0 that Skeleton::SlotQuad maps from, so the size of an
// attachment comes only from the matrix.
const Rect kUnitQuad{-0.5f, -0.5f, 1, 1};
}

void SkeletonAnimation::Fields(FieldList& f) {
  Renderer::Fields(f);
  f.Add("skeletonData", &SkeletonAnimation::skeletonData)
      .Add("animationName", &SkeletonAnimation::animationName)
      .Add("loop", &SkeletonAnimation::loop)
      .Add("timeScale", &SkeletonAnimation::timeScale)
      .Add("scaleX", &SkeletonAnimation::scaleX)
      .Add("scaleY", &SkeletonAnimation::scaleY)
      .Add("color", &SkeletonAnimation::color);
}

void SkeletonAnimation::Awake() {
  if (!initialised_) Initialize();
}

// A figure that has not been switched on yet is set up on its first use, so
// that code may queue animations on it before showing it.
void SkeletonAnimation::EnsureInitialised() {
  if (!initialised_) Initialize();
}

// SetData ends every entry, so it has to come before the starting animation is set. The closing
// Refresh gives the bones a pose at once, without waiting for the first frame.
void SkeletonAnimation::Initialize() {
  initialised_ = true;
  std::shared_ptr<const SkeletonData> data = skeletonData.ptr;
  state_.SetData(data);
  skeleton_ = Skeleton(data);
  sprites_.clear();
  if (data) {
    // Runs parallel to data->attachments, so a slot's attachment index also finds its sprite. A
    // sprite that fails to load stays null to keep the later indices in place, and Draw skips it.
    sprites_.resize(data->attachments.size());
    for (size_t i = 0; i < data->attachments.size(); ++i) {
      sprites_[i] = Assets::Load<Sprite>(data->attachments[i].sprite, false);
      if (!sprites_[i])
        Log::Warning(data->file + ": the sprite '" + data->attachments[i].sprite + "' of attachment '" +
                     data->attachments[i].name + "' is missing");
    }
    if (!animationName.empty()) state_.SetAnimation(0, animationName, loop);
  }
  dirty_ = true;
  Refresh();
}

// The field is replaced first because Initialize reads it. The starting animationName is played
// again on the new data, where it may not exist.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<SkeletonData> data, const std::string& path) {
  skeletonData = Asset<SkeletonData>(std::move(data), path);
  Initialize();
}

bool SkeletonAnimation::HasAnimation(const std::string& name) const {
  return skeletonData.ptr && skeletonData.ptr->FindAnimation(name);
}

// Setting up first matters: if Awake did it later, its SetData would end the entry started here.
TrackEntryPtr SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loopIt) {
  EnsureInitialised();
  dirty_ = true;
  return state_.SetAnimation(track, name, loopIt);
}

TrackEntryPtr SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loopIt, float delay) {
  EnsureInitialised();
  dirty_ = true;
  return state_.AddAnimation(track, name, loopIt, delay);
}

TrackEntryPtr SkeletonAnimation::SetEmptyAnimation(int track, float mix) {
  EnsureInitialised();
  dirty_ = true;
  return state_.SetEmptyAnimation(track, mix);
}

TrackEntryPtr SkeletonAnimation::AddEmptyAnimation(int track, float mix, float delay) {
  EnsureInitialised();
  dirty_ = true;
  return state_.AddEmptyAnimation(track, mix, delay);
}

void SkeletonAnimation::ClearTrack(int track) {
  dirty_ = true;
  state_.ClearTrack(track);
}

void SkeletonAnimation::ClearTracks() {
  dirty_ = true;
  state_.ClearTracks();
}

// The delay of 0 starts a queued entry when the last one ends, or at the end of the current pass
// if that one is playing in a loop.
bool SkeletonAnimation::Animate(const std::string& name, bool addToQueue, bool loopIt) {
  TrackEntryPtr e = addToQueue ? AddAnimation(0, name, loopIt, 0) : SetAnimation(0, name, loopIt);
  return e != nullptr;
}

void SkeletonAnimation::Refresh() {
  state_.Apply(skeleton_);
  dirty_ = false;
}

void SkeletonAnimation::LateUpdate() {
  // Copied every frame, so a timeScale written directly through State() lasts only until the next
  // step.
  state_.timeScale = timeScale;
  state_.Update(Time::DeltaTime());
  Refresh();
}

// The scale applies first, in figure space, so a negative scaleX mirrors about the figure's own
// origin and not the object's parent.
Affine SkeletonAnimation::FigureToWorld() const {
  return object()->LocalToWorld() * Affine::TRS({0, 0}, 0, {scaleX, scaleY});
}

// Gives the bone's origin in the last computed pose, or the object's position when the bone is
// unknown or has no transform yet.
Vec2 SkeletonAnimation::BoneWorldPosition(const std::string& bone) const {
  const SkeletonData* d = Data();
  int i = d ? d->FindBone(bone) : -1;
  if (i < 0 || static_cast<size_t>(i) >= skeleton_.BoneWorld().size()) return object()->Position2();
  const Affine& b = skeleton_.BoneWorld()[static_cast<size_t>(i)];
  return FigureToWorld().Apply({b.tx, b.ty});
}

bool SkeletonAnimation::QuadBounds(const Affine& m, Rect& out) const {
  const SkeletonData* d = skeleton_.Data();
  if (!d) return false;
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (size_t slot = 0; slot < d->slots.size(); ++slot) {
    Affine q;
    if (!skeleton_.SlotQuad(static_cast<int>(slot), q)) continue;
    Rect r = Draw2D::Bounds(m * q, kUnitQuad);
    // The first visible quad seeds the box. Starting from the zeros instead would pull the origin
    // in: a lone quad spanning x 5 to 7 would give 0 to 7.
    if (!any) x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
    x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
    any = true;
  }
  out = {x0, y0, x1 - x0, y1 - y0};
  return any;
}

bool SkeletonAnimation::LocalBounds(Rect& out) const {
  return QuadBounds(Affine::TRS({0, 0}, 0, {scaleX, scaleY}), out);
}

bool SkeletonAnimation::WorldBounds(Rect& out) const { return QuadBounds(FigureToWorld(), out); }

void SkeletonAnimation::Draw(const RenderContext& ctx) {
  const SkeletonData* d = skeleton_.Data();
  if (!d) return;
  // Catches animation changes made after this frame's late step, or on a figure that has not had
  // one yet.
  if (dirty_) Refresh();
  const Affine toScreen = ctx.worldToScreen * FigureToWorld();
  const SDL_BlendMode blendMode = ToSdlBlend(ctx.Blend(blend));
  for (int slot : d->drawOrder) {
    int a = skeleton_.slotAttachments[static_cast<size_t>(slot)];
    if (a < 0 || !sprites_[static_cast<size_t>(a)]) continue;
    Affine q;
    skeleton_.SlotQuad(slot, q);
    Affine m = toScreen * q;
    SDL_FRect uv;
    // The lengths of the matrix axes are the drawn width and height of a unit quad whatever its
    // rotation, so a quad drawn 40 by 30 asks for 40 and 30.
    SDL_Texture* tex = sprites_[static_cast<size_t>(a)]->Texture(ctx.renderer, std::hypot(m.a, m.b), std::hypot(m.c, m.d), uv);
    if (!tex) continue;
    Color c = skeleton_.slotColors[static_cast<size_t>(slot)] * color;
    Draw2D::Quad(ctx.renderer, tex, m, kUnitQuad, uv, ToSdlColor(c), blendMode);
  }
}

// Registers the qualified name that scene files give as "type".
ENGINE_REGISTER_COMPONENT(engine::SkeletonAnimation)

}  // namespace engine
