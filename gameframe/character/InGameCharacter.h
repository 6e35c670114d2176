#pragma once
// The child's character (or the wolf) standing at a screen edge: it builds its
// figure on its first frame, hides measured from a screen corner, and slides in
// for win, lose and tap reactions with their sounds. Reactions never overlap:
// calls during one are dropped.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {
class SkeletonAnimation;
}

class InGameCharacter : public engine::Component {
 public:
  enum class AnchorX : int32_t { Left = 0, Center = 1, Right = 2 };
  enum class AnchorY : int32_t { Top = 0, Center = 1, Bottom = 2 };
  using Clips = std::vector<engine::Asset<engine::AudioClip>>;

  engine::Ref<engine::SkeletonAnimation> _character;  // the figure, made on the first frame
  bool _getDataAssetFromMain = false;
  std::vector<engine::Asset<engine::SkeletonData>> _possibleCharacters;
  bool _reajustCharacterPos = false;
  AnchorX _anchorX = AnchorX::Left;
  AnchorY _anchorY = AnchorY::Bottom;
  engine::Vec3 _hidePositionOriginal{-10, -13, 0};
  engine::Vec3 _showPositionOriginal{-4.4f, -1.3f, 0};
  float _scale = 1;
  engine::Vec3 _hidePosition, _showPosition;
  int _winAudioClipIndex = 0, _loseAudioClipIndex = 0, _touchAudioClipIndex = 0;
  Clips _winAudioClips, _loseAudioClips, _touchAudioClips;
  std::vector<std::string> _burlaAnimationsNames;
  float _expostitionTime = 1;
  float _animationSpeed = 0.2f;
  bool _touchable = false;
  bool _touchableAnimsEqualsAudiosIndex = false;
  bool _flipX = false;
  bool _animating = false;
  bool _isWolf = false;
  int _previous = 0;
  static void Fields(engine::FieldList& f);

  void Start() override;

  void StartWinAnimation(bool backToOriginalPosition = true, bool isEndGame = false);
  void StartLoseAnimation(bool backToOriginalPosition = true);
  void StartTouchAnimation();
  engine::Routine StartAnimation(std::string animation, bool backToOriginalPosition = true);
  void ApplySettings(std::optional<engine::Vec3> hidePos = {}, std::optional<engine::Vec3> showPos = {},
                     std::optional<float> scale = {});
  void Reset();
  void RedefinePositionsByAnchors();
  void SetSkeleton(std::shared_ptr<engine::SkeletonData> skeleton);

  // The offset of a screen corner from the camera's centre (half-height h, width w = h x aspect).
  static engine::Vec3 AnchorOffset(int anchorX, int anchorY);

 private:
  void BuildFigure(std::shared_ptr<engine::SkeletonData> skeleton);
  void SetUp();
  engine::Routine PlayClipAfter(std::shared_ptr<engine::AudioClip> clip, float realSeconds);
  engine::Routine TouchRoutine();
  static void PlayClip(const engine::Asset<engine::AudioClip>& clip);
};

ENGINE_ENUM_NAMES(InGameCharacter::AnchorX, "Left", "Center", "Right")
ENGINE_ENUM_NAMES(InGameCharacter::AnchorY, "Top", "Center", "Bottom")
