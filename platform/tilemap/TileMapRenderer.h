#pragma once
// Draws the tiles of the TileMap on its object, each picture over its cell,
// layer by layer (a tile's `layer`), row by row from the bottom within one.
// `overdraw` draws every picture that much larger than its cell, so that
// rounded tiles (hedges, stones) meet their neighbours without seams; a tile
// with an overdraw of its own uses that.
//
// On the software drawing path a map that stands still is drawn as one
// picture: its tiles are put together once, in the order they would be drawn,
// into a picture of the map's part of the screen, and each frame blends that
// picture in one pass instead of a few hundred small ones. It is put together
// again when the map moves, turns or is scaled, its rows change, its colour
// changes or its tiles' pictures are made again (a new screen size or
// renderer); a map that moves from frame to frame is drawn tile by tile. So is
// every map on SDL's own drawing path and inside a mask.
#include <SDL.h>

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/SoftImage.h"

namespace engine {

class TileMap;

class TileMapRenderer : public Renderer {
 public:
  Color color{1, 1, 1, 1};
  float overdraw = 1;
  static void Fields(FieldList& f);

  void Draw(const RenderContext& ctx) override;
  bool WorldBounds(Rect& out) const override;

  // How often the tiles were put together into one picture so far.
  int Composites() const { return composites_; }
  // Whether the last frame was drawn from that one picture.
  bool DrewComposite() const { return drewComposite_; }

 private:
  struct Tex {
    SDL_Texture* tex = nullptr;
    SDL_FRect uv{};
    float side = 0;  // drawn size in the map's units
  };
  // What the one picture was made from: equal keys, equal pixels.
  struct Key {
    float m[6] = {};
    int area[4] = {};
    unsigned version = 0, generation = 0;
    Uint8 rgba[4] = {};
    std::vector<SDL_Texture*> textures;
    std::vector<float> uvs;
    bool operator==(const Key& o) const;
  };
  void DrawTiles(const RenderContext& ctx, const TileMap& map, const Affine& m, const std::vector<Tex>& textures,
                 SDL_Color c, SDL_BlendMode mode) const;
  // The largest overdraw of any tile.
  float LargestOverdraw(const TileMap& map) const;

  SoftImage picture_;
  Key built_, last_;
  bool hasBuilt_ = false, hasLast_ = false, drewComposite_ = false;
  int composites_ = 0;
};

}  // namespace engine
