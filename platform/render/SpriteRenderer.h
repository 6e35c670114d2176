#pragma once
// Draws a sprite on its object: colour with alpha, flips, and a tiled mode
// that repeats the picture over `size` with a scrolling tile offset.
#include <memory>

#include "platform/core/FieldRefs.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

struct SDL_Color;

namespace engine {

enum class SpriteDrawMode { Simple, Tiled };

class SpriteRenderer : public Renderer {
 public:
  Asset<Sprite> sprite;
  Color color{1, 1, 1, 1};
  bool flipX = false, flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vec2 size{0, 0};        // tiled: the area covered, world units (0: one sprite)
  Vec2 tileOffset{0, 0};  // tiled: shift of the pattern in tiles (scrolls the texture)
  static void Fields(FieldList& f);

  void SetSprite(std::shared_ptr<Sprite> s, const std::string& path = {}) { sprite = Asset<Sprite>(std::move(s), path); }
  // The drawn rectangle in the object's space.
  Rect LocalRect() const;

  void Draw(const RenderContext& ctx) override;
  bool WorldBounds(Rect& out) const override;
  bool DrawsOnlyQuads() const override { return true; }

 private:
  void DrawTiled(const RenderContext& ctx, const Affine& m, SDL_Color c);
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::SpriteDrawMode, "Simple", "Tiled")
