#pragma once
// A fresh engine runtime for each test, stepped by hand at 60 frames a second.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/runtime/Runtime.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
 protected:
  // Every test runs in a runtime of its own, gone before the fixture's members are.
  void SetUp() override {
    runtime_.reset();
    runtime_ = std::make_unique<engine::Runtime>();
  }
  void TearDown() override { runtime_.reset(); }
  static void Frames(int n, float dt = 1.f / 60.f) {
    for (int i = 0; i < n; ++i) engine::Engine::Frame(dt);
  }
  static engine::World& W() { return engine::World::Get(); }

 private:
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace testing_support
