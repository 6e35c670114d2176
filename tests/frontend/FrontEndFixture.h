#pragma once
// The real app in one process, without a window: the splash scene makes the
// hub, the sound manager, the transition and the persistent canvas, then the
// test lays out the profiles it needs and opens the scene under test through
// the transition, as a tap would. Time passes only through Seconds().
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/log/Log.h"
#include "playerdata/Profile.h"
#include "playerdata/User.h"
#include "tests/support/EngineFixture.h"

namespace engine {
class Object;
}
class CanvasController;

namespace frontend_test {

class FrontEndFixture : public testing_support::EngineFixture {
 protected:
  using Character = Profiles::Profile::Character;

  void SetUp() override;
  void TearDown() override;

  // Every profile reset, then `created` made in that order; the first becomes current.
  static void UseProfiles(const std::vector<Character>& created);
  // Through the transition, then until `scene` is the active scene and a second has gone by.
  void Open(const std::string& scene);
  static void Seconds(float s);
  // A tap (press, a frame, release) at a world point of the main view.
  static void Tap(engine::Vec2 world);
  static void Press(engine::Vec2 world);
  static void Move(engine::Vec2 world);
  static void Release(engine::Vec2 world);
  static void Back();

  static std::string Scene();
  static CanvasController& Canvas();
  static engine::Object* Find(const std::string& path);  // "Root/Child/..." among the live objects
  // Lines logged since the fixture started that hold `text`.
  int LogCount(const std::string& text) const;
  bool LogHas(const std::string& text) const { return LogCount(text) > 0; }
  std::filesystem::path SaveFile() const;
  // The record in the save file, read apart from the live one (nullopt: none or unreadable).
  std::optional<User> Saved() const;

  std::filesystem::path dir;

 private:
  std::unique_ptr<engine::Log::Capture> log_;
};

}  // namespace frontend_test
