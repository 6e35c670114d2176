/*
 * Builds index arrays, random vectors and timer text, and walks the object tree up through parents
 * or down through children. ShuffledIndexArray fills through IndexedArray and then shuffles that
 * array in place. Nothing is kept between calls except the state of the shared random generator.
 */
#include "app/quenby/Utils.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Object.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace Quenby {

std::vector<int> Utils::IndexedArray(int length) {
  std::vector<int> out;
  // A length of zero or less never enters the loop and gives an empty array.
  for (int i = 0; i < length; ++i) out.push_back(i);
  return out;
}

std::vector<int> Utils::ShuffledIndexArray(int length) {
  auto out = IndexedArray(length);
  ShuffleArray(out);
  return out;
}

std::vector<engine::Color> Utils::ColoredArray(engine::Color color, int length) {
  return PopulatedArray(length, color);
}

int Utils::ContainsInt(const std::vector<int>& arr, int item) {
  for (size_t i = 0; i < arr.size(); ++i)
    if (arr[i] == item) return static_cast<int>(i);
  return -1;
}

engine::Vec2 Utils::RandomVector2(int range) {
  float x = static_cast<float>(engine::Random::Range(0, range));
  float y = static_cast<float>(engine::Random::Range(0, range));
  return {x, y};
}

engine::Vec3 Utils::RandomVector3Unsigned(float range) {
  float x = engine::Random::Range(0.f, range);
  float y = engine::Random::Range(0.f, range);
  float z = engine::Random::Range(0.f, range);
  return {x, y, z};
}

std::vector<std::vector<int>> Utils::CopyArray2D(const std::vector<std::vector<int>>& m) { return m; }

engine::Vec2 Utils::UI2world(const engine::RectTransform* rt) { return rt ? rt->WorldPosition() : engine::Vec2{}; }

std::shared_ptr<engine::Sprite> Utils::GetSubtexture(const std::shared_ptr<engine::Sprite>& sprite) {
  return sprite ? sprite->Subtexture() : nullptr;
}

std::string Utils::StringFormatTimer(float timer) {
  // Both parts are floored before printing because "%02.0f" rounds: 59.7 would otherwise show as
  // 60 seconds. A timer of 125.7 gives floor(2.095) = 2 and floor(5.7) = 5, so "02:05".
  const double minutes = std::floor(timer / 60.0);
  const double seconds = std::floor(std::fmod(static_cast<double>(timer), 60.0));
  char text[32];
  std::snprintf(text, sizeof text, "%02.0f:%02.0f", minutes, seconds);
  return text;
}

bool Utils::CheckActiveHerarchy(const engine::Object* transform) {
  // The loop ends at an object without a parent, so null and a topmost object both return true.
  for (const engine::Object* o = transform; o && o->Parent(); o = o->Parent())
    if (!o->ActiveSelf()) return false;
  return true;
}

engine::Object* Utils::GetLastActive(const engine::Object* parent) {
  if (!parent) return nullptr;
  const auto& children = parent->Children();
  // Walks backwards, so the first match is the last active child; a child already destroyed but
  // still listed is passed over.
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if ((*it)->ActiveSelf() && !(*it)->IsDestroyed()) return *it;
  return nullptr;
}

void Utils::ChangeLayerRecursive(engine::Object* object, int layer) {
  if (!object) return;
  object->layer = layer;
  // The recursion reaches inactive children too, and goes as deep as the tree does.
  for (engine::Object* child : object->Children()) ChangeLayerRecursive(child, layer);
}

void Utils::LogLine(const std::string& line) { engine::Log::Info(line); }

}  // namespace Quenby
