#pragma once
// A fresh engine runtime with one screen-space canvas of 1280 x 720 canvas units on a
// 1280 x 720 screen, and helpers to add elements and move the pointer.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/RenderGeneration.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine::test {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_.reset();
    runtime_ = std::make_unique<Runtime>();  // every test runs in a runtime of its own
    RenderGeneration::Bump();  // textures of an earlier test's renderer are gone
    View::SetScreenSize(1280, 720);
    canvasObject = World::Get().Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
  }
  void TearDown() override {
    runtime_.reset();
    View::SetScreenSize(1280, 720);
  }
  // An element with a rectangle of `size` at `pos` from its anchor point.
  static RectTransform* Element(Object* parent, const char* name, Vec2 size, Vec2 pos = {},
                                Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
    Object* o = World::Get().Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin, rt->anchorMax = anchorMax, rt->pivot = pivot, rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  static void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) Engine::Frame(1.f / 60.f);
  }
  static void Press(Vec2 p) { Input::Press(p), Frames(); }
  static void Drag(Vec2 p) { Input::Move(p), Frames(); }
  static void Release(Vec2 p) { Input::Release(p), Frames(); }
  std::unique_ptr<Runtime> runtime_;
  Object* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace engine::test
