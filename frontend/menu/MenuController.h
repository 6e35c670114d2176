#pragma once
// The main menu: one button per mini-game popping up in a random order, the
// two jars (the child's completed games and the wolf's share of the rest), a
// narration chosen by how many games are completed, and the road from a tap
// to the game's scene.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "playerdata/GameData.h"

namespace engine {
class SpriteRenderer;
}

namespace MainMenu {

class MainMenuButton;

class MenuController : public engine::Component {
 public:
  static constexpr int NUMBER_OF_GAMES = Profiles::GameData::NUMBER_OF_GAMES;  // rows of the game table
  static inline engine::Ref<MenuController> Instance;

  std::vector<engine::Ref<MainMenuButton>> _menuButtons;
  engine::Ref<engine::Object> _wolfJar;
  engine::Ref<engine::Object> _pelloJar;
  engine::Ref<engine::SpriteRenderer> _jarIcon;
  engine::Asset<engine::AudioClip> _narration;
  engine::Asset<engine::AudioClip> _firstNarration;
  engine::Asset<engine::AudioClip> _music;
  engine::Ref<engine::Object> PanelBlockAnyInteraction;
  static void Fields(engine::FieldList& f);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetAllButtonsEnabled(bool enabled);
  void PrepareJars();
  engine::Routine AnimationIn();
  engine::Routine TryToOpenRoutine(std::string gameName);
  engine::Routine OpenGame(std::string gameName);

 private:
  bool leaving_ = false;  // no created profile: the menu hands over to the profile menu
};

}  // namespace MainMenu
