// Pieces and targets on their own: a piece fits a target of the same Id; a
// fitting drop plays, runs the actions, puts the piece away and closes the
// target; any other release glides the piece back, or leaves it where it was
// let go when it does not return; a template piece drags a clone instead.
#include <gtest/gtest.h>

#include <memory>

#include "app/sound/ManagerSound.h"
#include "gameframe/dragdrop/DragObject.h"
#include "gameframe/dragdrop/DropObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/View.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/SceneFile.h"
#include "tests/platform/audio/AudioTestKit.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vec2;

// Tallies of the callbacks. `targetDrops` comes from the target's own `OnDrop`, the others from
// the pieces. All pieces of a test add to the same numbers, so a second piece counts on from the
// first.
struct Counts {
  int onDrop = 0, failed = 0, returned = 0, entered = 0, exited = 0, targetDrops = 0;
};

class DragDropTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    W().Create("ManagerSound")->AddComponent<ManagerSound>();
    // The target sits at (3, 0) and a piece starts at (-3, 0) by default, so the usual drag is 6
    // units long.
    target = MakeTarget(3, {3, 0});
  }

  DropObject* MakeTarget(int id, Vec2 at) {
    engine::Object* o = W().Create("Target");
    o->SetPosition(engine::Vec3(at, 0));
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = {1, 1};
    auto* drop = o->AddComponent<DropObject>();
    drop->Id = id;
    // The child starts switched off, so that finding it active later shows that a drop was taken.
    // `appear` remembers the child of the latest target made.
    appear = W().Create("Appear", o);
    appear->SetActive(false);
    drop->_objectToAppear = appear;
    drop->OnDrop.Add([this] { ++counts.targetDrops; });
    return drop;
  }

  DragObject* MakePiece(int id, Vec2 at = {-3, 0}) {
    engine::Object* o = W().Create("Piece");
    o->SetPosition(engine::Vec3(at, 0));
    o->AddComponent<engine::BoxCollider>()->size = {0.8f, 0.8f};
    auto* piece = o->AddComponent<DragObject>();
    piece->Id = id;
    piece->_soundDrop = {drop, "drop_test"};
    piece->OnDrop.Add([this] { ++counts.onDrop; });
    piece->_onDropFailed.Add([this] { ++counts.failed; });
    piece->_onReturn.Add([this] { ++counts.returned; });
    piece->_onEnterDrop.Add([this] { ++counts.entered; });
    piece->_onExitDrop.Add([this] { ++counts.exited; });
    // The new piece gets one frame to start up before a test touches it.
    Frames(1);
    return piece;
  }

  // A finger from the piece to `to` in a few moves, a short rest, and the release there.
  static void DragAndRelease(DragObject* piece, Vec2 to, bool release = true) {
    const Vec2 from = piece->object()->Position2();
    engine::PointerEvent e;
    // Each step is made twice: `Input` is told where the finger is, and the piece's handler is
    // then called directly. The input has to come first, so that the handler finds the finger in
    // its new place.
    engine::Input::Press(engine::View::WorldToScreen(from));
    piece->OnPointerDown(e);
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
      // Five equal moves: from x = -3 to x = 3 the finger stops at -1.8, -0.6, 0.6, 1.8 and 3, the
      // last one exactly at `to`.
      engine::Input::Move(engine::View::WorldToScreen(from + (to - from) * (static_cast<float>(i) / 5.f)));
      piece->OnPointerDrag(e);
      Frames(1);
    }
    Frames(3);
    // Without the release the drag stays open, so a test can look at the piece in mid-drag and
    // then let go by itself.
    if (!release) return;
    engine::Input::Release(engine::View::WorldToScreen(to));
    piece->OnPointerUp(e);
    Frames(1);
  }

  static float Distance(const engine::Object* o, Vec2 p) { return (o->Position2() - p).Length(); }

  // Five seconds long, so the sound is still playing when a test counts it.
  std::shared_ptr<engine::AudioClip> drop = audio_test::Level("drop_test", 5.f, 0.3f);
  DropObject* target = nullptr;
  engine::Object* appear = nullptr;
  Counts counts;
};

TEST_F(DragDropTest, APieceOfAnotherIdIsNotWellPlacedAndGlidesBackOverASecond) {
  DragObject* piece = MakePiece(2);
  const Vec2 start = piece->object()->Position2();
  DragAndRelease(piece, target->object()->Position2(), false);
  EXPECT_FALSE(piece->IsWellPlaced()) << "Id 2 does not fit a target of Id 3";
  EXPECT_EQ(counts.entered, 0);
  engine::PointerEvent e;
  engine::Input::Release(engine::View::WorldToScreen(target->object()->Position2()));
  piece->OnPointerUp(e);
  // No frame has run since the release: the failure is reported at once, while the return is
  // reported only when the glide ends.
  EXPECT_EQ(counts.failed, 1);
  EXPECT_EQ(counts.onDrop, 0);
  EXPECT_EQ(counts.targetDrops, 0);

  Frames(30);  // half way
  EXPECT_GT(Distance(piece->object(), start), 0.05f);
  // The piece was let go 6 units from its start, so a distance strictly between the two limits
  // means that it is on its way.
  EXPECT_LT(Distance(piece->object(), start), 6.f);
  EXPECT_FALSE(piece->_canStartDrag) << "no new drag while it glides";
  EXPECT_EQ(counts.returned, 0);
  // With the 30 frames before, 62 frames have passed, just over the one second of the glide.
  Frames(32);
  EXPECT_NEAR(Distance(piece->object(), start), 0.f, 1e-4);
  EXPECT_TRUE(piece->_canStartDrag);
  EXPECT_EQ(counts.returned, 1);
  EXPECT_TRUE(piece->object()->ActiveSelf());
}

TEST_F(DragDropTest, AFittingDropPlaysRunsTheActionsPutsThePieceAwayAndTheTargetTakesOnlyOne) {
  DragObject* piece = MakePiece(3);
  const Vec2 start = piece->object()->Position2();
  engine::AudioSource* effects = ManagerSound::EffectsSource();
  ASSERT_NE(effects, nullptr);
  // Silences the effects first, so the count below holds the drop sound and nothing else.
  effects->Stop();
  DragAndRelease(piece, target->object()->Position2());
  EXPECT_EQ(counts.entered, 1);
  EXPECT_EQ(counts.failed, 0);
  EXPECT_EQ(counts.onDrop, 1);
  EXPECT_EQ(counts.targetDrops, 1);
  EXPECT_EQ(effects->OneShotCount(), 1) << "the drop sound";
  EXPECT_FALSE(piece->object()->ActiveSelf()) << "switched off on the drop";
  // The piece is put back although it is switched off, so it would be at its start if it were
  // shown again.
  EXPECT_NEAR(Distance(piece->object(), start), 0.f, 1e-4) << "and back at its start";
  EXPECT_TRUE(appear->ActiveSelf());
  EXPECT_FALSE(target->_canInteract);

  DragObject* second = MakePiece(3, {-3, 2});
  DragAndRelease(second, target->object()->Position2());
  // The counts run on from the first piece: `onDrop` goes from 1 to 2 while `targetDrops` stays at
  // 1. A closed target still lets a fitting piece drop, but no longer runs its own actions.
  EXPECT_EQ(counts.onDrop, 2) << "the piece still drops";
  EXPECT_EQ(counts.targetDrops, 1) << "the target has taken its one drop";
}

TEST_F(DragDropTest, LeavingTheTargetBeforeReleaseFailsAndAPieceThatDoesNotReturnStaysWhereItWasLetGo) {
  DragObject* piece = MakePiece(3);
  // Only the glide back is turned off; the failed drop must still be reported.
  piece->_returnToStartAfterMove = false;
  DragAndRelease(piece, target->object()->Position2(), false);
  ASSERT_TRUE(piece->IsWellPlaced());
  const Vec2 away{0, -2};
  DragAndRelease(piece, away);  // carries on from the target, without a new press taking effect
  EXPECT_EQ(counts.exited, 1);
  EXPECT_FALSE(piece->IsWellPlaced());
  EXPECT_EQ(counts.failed, 1);
  EXPECT_EQ(counts.targetDrops, 0);
  // 70 frames are longer than the one-second glide, so a piece that was going to return would have
  // moved by now.
  Frames(70);
  EXPECT_NEAR(Distance(piece->object(), away), 0.f, 1e-4) << "no glide back";
  EXPECT_TRUE(piece->_canStartDrag);
  EXPECT_EQ(counts.returned, 0);

  engine::PointerEvent e;
  piece->OnPointerDown(e);
  EXPECT_TRUE(piece->IsDragging()) << "ready to be picked up again";
  // The block comes in the middle of a drag, after the pick-up was accepted, so it has to stop a
  // move already under way.
  piece->Block(true);
  engine::Input::Move(engine::View::WorldToScreen({1, 1}));
  piece->OnPointerDrag(e);
  EXPECT_NEAR(Distance(piece->object(), away), 0.f, 1e-4) << "a blocked piece stays put";
}

TEST_F(DragDropTest, ATemplatePieceStaysWhileItsCloneFollowsTheFingerAndTheCloneGoesAtEveryRelease) {
  engine::SceneFile::RegisterLoader();
  auto clone = engine::SceneFile::Parse(
      R"({"objects":[{"name":"Copy","components":[{"type":"engine::BoxCollider","size":[0.8,0.8]}]}]})",
      "templates/DragCopy.json");
  // Both passes share one target and one set of counts. The release away goes first and leaves the
  // target open, so the second pass can still use its one drop.
  for (bool onTarget : {false, true}) {
    SCOPED_TRACE(onTarget ? "released on the target" : "released away");
    DragObject* piece = MakePiece(3, onTarget ? Vec2{-3, 1} : Vec2{-3, -1});
    piece->_differentDragObject = engine::Asset<engine::Template>(clone, "templates/DragCopy.json");
    const Vec2 start = piece->object()->Position2();
    const Vec2 to = onTarget ? target->object()->Position2() : Vec2{0, 2};
    DragAndRelease(piece, to, false);
    // The clone exists only during the drag, so it is fetched before the release. It carries its
    // piece's Id, which lets it fit the same target.
    DragObject* child = piece->_dragableChild.Get();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Id, 3);
    EXPECT_EQ(child->_dragableParent.Get(), piece);
    EXPECT_NEAR(Distance(child->object(), to), 0.f, 1e-3) << "the clone follows the finger";
    EXPECT_NEAR(Distance(piece->object(), start), 0.f, 1e-4) << "the piece stays";
    // The raw `child` pointer cannot tell that its object is gone; this reference turns false when
    // the object is destroyed.
    engine::Ref<engine::Object> childObject = child->object();
    engine::PointerEvent e;
    engine::Input::Release(engine::View::WorldToScreen(to));
    piece->OnPointerUp(e);
    Frames(1);
    EXPECT_EQ(piece->_dragableChild.Get(), nullptr);
    EXPECT_FALSE(childObject) << "the clone is destroyed";
    EXPECT_TRUE(piece->object()->ActiveSelf()) << "with a clone the piece itself is never switched off";
    EXPECT_NEAR(Distance(piece->object(), start), 0.f, 1e-4);
  }
  // Totals of the two passes: the release away gives the one failure, the release on the target
  // gives the one drop on each side.
  EXPECT_EQ(counts.failed, 1);
  EXPECT_EQ(counts.targetDrops, 1);
  EXPECT_EQ(counts.onDrop, 1) << "the piece runs its actions once, for the drop its clone made";
}

}  // namespace
