#pragma once
// The scene data of the shapes game: each shape with every accepted way to
// trace it (one list of edge directions per start corner and direction), its
// pictures, and the path the tutorial hand takes over the first four shapes.
// A list of either kind with fewer than four entries is a load error: the
// tutorial draws its shape from the first four.
#include <string>
#include <vector>

#include "platform/core/Field.h"
#include "platform/core/FieldRefs.h"
#include "platform/render/Sprite.h"

namespace Shapes {

struct AnglesList {
  std::vector<int> angles;  // degrees, one per edge, in drawing order
  static void Fields(engine::FieldList& f) { f.Add("angles", &AnglesList::angles); }
};

struct ShapeConfig {
  std::string name;
  std::vector<AnglesList> angles;
  engine::Asset<engine::Sprite> template_;  // the outline shown to the child
  engine::Asset<engine::Sprite> fill;       // the same shape filled: the timer and the "done" look
  std::vector<engine::Vec2> corners;        // the outline's corners in drawing order, outline units
  static void Fields(engine::FieldList& f) {
    f.Add("name", &ShapeConfig::name)
        .Add("angles", &ShapeConfig::angles)
        .Add("template", &ShapeConfig::template_)
        .Add("fill", &ShapeConfig::fill)
        .Add("corners", &ShapeConfig::corners);
  }
};

// The tutorial hand presses at init, drags through middle (and any further
// points) and lets go at the last one.
struct HandInstructions {
  engine::Vec2 _init{}, _middle{}, _end{};
  std::vector<engine::Vec2> _further;  // after _end, for shapes of more than two edges
  static void Fields(engine::FieldList& f) {
    f.Add("_init", &HandInstructions::_init)
        .Add("_middle", &HandInstructions::_middle)
        .Add("_end", &HandInstructions::_end)
        .Add("_further", &HandInstructions::_further);
  }
};

// A list the scene must fill with at least four entries.
template <class T>
struct FourOrMore : std::vector<T> {};

}  // namespace Shapes

namespace engine {
template <class T>
struct FieldTraits<Shapes::FourOrMore<T>> {
  static void Read(const Json& j, Shapes::FourOrMore<T>& v, ReadContext& ctx) {
    if (j.is_array() && j.size() < 4)
      ctx.Fail("needs at least 4 entries (the tutorial uses the first four), has " + std::to_string(j.size()));
    FieldTraits<std::vector<T>>::Read(j, v, ctx);
  }
  static Json Write(const Shapes::FourOrMore<T>& v, WriteContext& ctx) { return FieldTraits<std::vector<T>>::Write(v, ctx); }
  static void Copy(Shapes::FourOrMore<T>& d, const Shapes::FourOrMore<T>& s, const CloneMap& map) {
    FieldTraits<std::vector<T>>::Copy(d, s, map);
  }
};
}  // namespace engine
