#pragma once
// A game button of the main menu: shows a completed mark when the profile has
// won its game, and opens the game's scene when tapped.
#include <string>

#include "frontend/menu/AppDefaultButton.h"
#include "playerdata/GameData.h"
#include "playerdata/GameNames.h"

namespace MainMenu {

class MainMenuButton : public AppDefaultButton {
 public:
  engine::Ref<engine::Object> _check;
  Profiles::GameData::Games Game = Profiles::GameData::Games::AIRCRAFT_RACE;
  std::string _sceneName;
  static void Fields(engine::FieldList& f);

  void SetCheck(bool visible);

 protected:
  void OnClicked() override;
};

}  // namespace MainMenu
