#pragma once
// Shared helpers: the timed routines again under their older names, shuffles
// and other array helpers, random vectors, the "mm:ss" timer text and a few
// object-tree helpers. Random draws use the app's one generator
// (engine::Random): whole-number ranges exclude the upper bound.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/quenby/Routines.h"
#include "platform/core/Math.h"
#include "platform/random/Random.h"

namespace engine {
class RectTransform;
class Sprite;
}

namespace engine {
class Object;
}

namespace Quenby {

class Utils {
 public:
  using FloatMethod = Routines::FloatMethod;

  static engine::Routine ActionRoutine(float wait, Routines::Action a) { return Routines::Do(wait, std::move(a)); }
  static engine::Routine ActionLoopRoutine(float duration, FloatMethod method) {
    return Routines::DoWhile(duration, std::move(method));
  }

  // For i from the last index down to 1, swaps element i with k drawn from 0..i
  // (k may be i, so an element can stay).
  template <class T>
  static void ShuffleArray(std::vector<T>& arr) {
    for (int i = static_cast<int>(arr.size()) - 1; i >= 1; --i) std::swap(arr[i], arr[engine::Random::Range(0, i + 1)]);
  }
  // For i from the last index down to 1, swaps element i with k drawn from
  // 0..i-1: every element leaves its place (two elements always swap).
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) std::swap(list[i], list[engine::Random::Range(0, i)]);
  }
  // Two or three arrays of equal length shuffled with the same swaps, so they stay aligned.
  template <class T>
  static void ShuffleArray2(std::vector<T>& arr1, std::vector<T>& arr2) {
    ShuffleArray22(arr1, arr2);
  }
  template <class T, class U>
  static void ShuffleArray22(std::vector<T>& arr1, std::vector<U>& arr2) {
    for (int i = static_cast<int>(std::min(arr1.size(), arr2.size())) - 1; i >= 1; --i) {
      int k = engine::Random::Range(0, i + 1);
      std::swap(arr1[i], arr1[k]);
      std::swap(arr2[i], arr2[k]);
    }
  }
  template <class T>
  static void ShuffleArray3(std::vector<T>& arr1, std::vector<T>& arr2, std::vector<T>& arr3) {
    for (int i = static_cast<int>(std::min({arr1.size(), arr2.size(), arr3.size()})) - 1; i >= 1; --i) {
      int k = engine::Random::Range(0, i + 1);
      std::swap(arr1[i], arr1[k]);
      std::swap(arr2[i], arr2[k]);
      std::swap(arr3[i], arr3[k]);
    }
  }

  static std::vector<int> ShuffledIndexArray(int length);
  static std::vector<int> IndexedArray(int length);
  template <class T>
  static std::vector<T> PopulatedArray(int length, const T& value) {
    return std::vector<T>(static_cast<size_t>(std::max(length, 0)), value);
  }
  static std::vector<engine::Color> ColoredArray(engine::Color color, int length);
  template <class T>
  static bool Contains(const std::vector<T>& arr, const T& item) {
    return std::find(arr.begin(), arr.end(), item) != arr.end();
  }
  // Index of the first element equal to `item`, or -1.
  static int ContainsInt(const std::vector<int>& arr, int item);

  // Two whole numbers, each drawn from 0 to range - 1.
  static engine::Vec2 RandomVector2(int range);
  // Three numbers, each drawn from 0 to range, both ends included.
  static engine::Vec3 RandomVector3Unsigned(float range);
  static std::vector<std::vector<int>> CopyArray2D(const std::vector<std::vector<int>>& m);

  // Seconds as "mm:ss": minutes = floor(timer / 60), seconds = floor(timer mod 60).
  static std::string StringFormatTimer(float timer);

  // The world point under the centre of a screen-space interface rectangle, seen
  // through the main camera (null gives the origin).
  static engine::Vec2 UI2world(const engine::RectTransform* rt);
  // A new sprite holding only the sprite's pixels from its atlas (null for null).
  static std::shared_ptr<engine::Sprite> GetSubtexture(const std::shared_ptr<engine::Sprite>& sprite);

  // False when the object or any ancestor below the topmost one is inactive;
  // the topmost ancestor is not examined.
  static bool CheckActiveHerarchy(const engine::Object* transform);
  static engine::Object* GetLastActive(const engine::Object* parent);
  static void ChangeLayerRecursive(engine::Object* object, int layer);

  // Log lines: each element preceded by a blank.
  template <class T>
  static void PrintArray(const std::vector<T>& l) {
    LogLine(Join(l));
  }
  template <class T>
  static void PrintList(const std::vector<T>& l) {
    LogLine(Join(l));
  }
  // A two-dimensional array as text, rows ending with a line break; also logged.
  template <class T>
  static std::string Stringify(const std::vector<std::vector<T>>& l) {
    std::string out;
    for (auto& row : l) out += Join(row) + "\n";
    LogLine(out);
    return out;
  }

 private:
  template <class T>
  static std::string Join(const std::vector<T>& l) {
    std::string out;
    for (auto& e : l) {
      out += " ";
      if constexpr (std::is_same_v<T, std::string>) out += e;
      else out += std::to_string(e);
    }
    return out;
  }
  static void LogLine(const std::string& line);
};

}  // namespace Quenby
