#pragma once
// A clean engine for each test, stepped by hand at 60 frames a second.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/World.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override { engine::Engine::Reset(); }
  static void Frames(int n, float dt = 1.f / 60.f) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(dt);
  }
  static engine::World& W() { return engine::World::Get(); }
};

}  // namespace testing_support
