#pragma once
// Draws the tiles of the TileMap on its object, each picture over its cell.
// `overdraw` draws every picture that much larger than its cell, so that
// rounded tiles (hedges, stones) meet their neighbours without seams.
#include "platform/render/Renderer.h"

namespace engine {

class TileMap;

class TileMapRenderer : public Renderer {
 public:
  Color color{1, 1, 1, 1};
  float overdraw = 1;
  static void Fields(FieldList& f);

  void Draw(const RenderContext& ctx) override;
  bool WorldBounds(Rect& out) const override;
};

}  // namespace engine
