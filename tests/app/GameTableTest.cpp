// The game table against what it names: the compiled rows match
// assets/games.json, every scene exists and runs the row's game (or is a
// placeholder for a game not built), the pictures exist and the menu has one
// button per row opening the row's scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "frontend/menu/GamePlaceholder.h"
#include "frontend/menu/MainMenuButton.h"
#include "gameframe/level/Level.h"
#include "platform/asset/Assets.h"
#include "platform/scene/SceneFile.h"
#include "playerdata/GameTable.h"
#include "tests/support/EngineFixture.h"

namespace {

using Profiles::GameRow;
namespace GameTable = Profiles::GameTable;

// Collects the components of type T in a template's nodes. The dynamic_cast matches derived
// classes too, so asking for Level finds a game's own controller. The pointers still belong to the
// template, which must outlive the list.
template <class T>
std::vector<T*> ComponentsIn(const engine::Template& t) {
  std::vector<T*> out;
  for (const auto& o : t.nodes)
    for (const auto& c : o->Components())
      if (auto* x = dynamic_cast<T*>(c.get())) out.push_back(x);
  return out;
}

struct GameTableTest : testing_support::EngineFixture {
  void SetUp() override {
    EngineFixture::SetUp();
    engine::SceneFile::RegisterLoader();  // scenes name templates
  }
};

TEST_F(GameTableTest, TheCompiledRowsAreTheRowsOfTheFile) {
  auto text = engine::Assets::ReadText("games.json");
  ASSERT_TRUE(text);
  auto file = nlohmann::json::parse(*text)["games"];
  // Must stop the test on a mismatch, because the loop uses the file's index to read the compiled
  // rows.
  ASSERT_EQ(file.size(), GameTable::Rows().size());
  for (size_t i = 0; i < file.size(); ++i) {
    const GameRow& row = GameTable::Rows()[i];
    SCOPED_TRACE(std::string(row.name));
    // A row's position, its enum value and the file's "value" must all be the same number.
    EXPECT_EQ(static_cast<size_t>(row.game), i);
    EXPECT_EQ(file[i]["value"].get<int>(), static_cast<int>(row.game)) << "the save file's number";
    EXPECT_EQ(file[i]["game"].get<std::string>(), row.name);
    EXPECT_EQ(file[i]["scene"].get<std::string>(), row.scene);
    EXPECT_EQ(file[i]["picture"].get<std::string>(), row.picture);
    EXPECT_EQ(file[i]["built"].get<bool>(), row.built);
    EXPECT_EQ(Profiles::GameData::GameFromName(row.name), row.game);
    // Compares addresses, so the lookup must return the table's own row; two rows sharing a scene
    // would fail for one of them.
    EXPECT_EQ(GameTable::FindByScene(row.scene), &row);
  }
  // With n rows the values run from 0 to n - 1, so n is the first one without a row.
  EXPECT_EQ(GameTable::Find(static_cast<Profiles::GameData::Games>(GameTable::Rows().size())), nullptr);
  // A scene that is no game must not be found either.
  EXPECT_EQ(GameTable::FindByScene("Splash"), nullptr);
}

TEST_F(GameTableTest, EachSceneRunsItsRowsGameOrSaysItComesSoon) {
  for (const GameRow& row : GameTable::Rows()) {
    SCOPED_TRACE(std::string(row.name));
    EXPECT_TRUE(engine::Assets::Exists(std::string(row.picture))) << row.picture;
    std::shared_ptr<engine::Template> scene;
    ASSERT_NO_THROW(scene = engine::SceneFile::Read("scenes/" + std::string(row.scene) + ".json"));
    auto levels = ComponentsIn<Level>(*scene);
    if (row.built) {
      // Stops the test here when the count is wrong, since levels[0] is read next.
      ASSERT_EQ(levels.size(), 1u) << "one controller in " << row.scene;
      EXPECT_EQ(levels[0]->GameName, row.game) << "progress would be kept under another game";
      EXPECT_TRUE(ComponentsIn<GamePlaceholder>(*scene).empty());
    } else {
      // An unbuilt game needs exactly one placeholder and no controller, the reverse of a built
      // one.
      EXPECT_TRUE(levels.empty());
      EXPECT_EQ(ComponentsIn<GamePlaceholder>(*scene).size(), 1u);
    }
  }
}

TEST_F(GameTableTest, TheMenuHasOneButtonPerRowOpeningItsScene) {
  auto menu = engine::SceneFile::Read("scenes/MenuScene.json");
  auto buttons = ComponentsIn<MainMenu::MainMenuButton>(*menu);
  // Equal counts, no game twice and a row for each button together prove that no row is left
  // without a button.
  ASSERT_EQ(buttons.size(), GameTable::Rows().size());
  std::set<Profiles::GameData::Games> games;
  for (auto* b : buttons) {
    EXPECT_TRUE(games.insert(b->Game).second) << "two buttons open " << Profiles::GameData::GameName(b->Game);
    const GameRow* row = GameTable::Find(b->Game);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(b->_sceneName, row->scene);
  }
}

}  // namespace
