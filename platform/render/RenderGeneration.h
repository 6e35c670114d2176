#pragma once
// Counts renderer replacements. Cached textures remember the generation they
// were made in; an older one belongs to a renderer that is gone (its textures
// were freed with it) and is dropped without being touched.
namespace engine {

class RenderGeneration {
 public:
  static unsigned Current() { return gen_; }
  static void Bump() { ++gen_; }

 private:
  static inline unsigned gen_ = 1;
};

}  // namespace engine
