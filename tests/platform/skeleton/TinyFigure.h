#pragma once
// The small test figure (data/Tiny.skel.json): a root, a body with a head and
// an arm, four slots, and short animations with hand-checkable values. Its
// sprites are plain colours made in code.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/asset/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonFile.h"
#include "tests/platform/render/OffscreenTarget.h"

namespace engine::test {

inline std::string ReadTestFile(const std::string& relative) {
  std::ifstream in(std::string(PELLO_SOURCE_DIR) + "/tests/platform/skeleton/data/" + relative);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::shared_ptr<SkeletonData> TinyFigure() {
  return SkeletonFile::ParseText(ReadTestFile("Tiny.skel.json"), "skeletons/Tiny.skel.json");
}

// Puts the figure under "skeletons/Tiny" and its sprites under art/test/ (one pixel is 1/8 unit).
inline std::shared_ptr<SkeletonData> PutTinyFigure() {
  auto d = TinyFigure();
  Assets::Put<SkeletonData>("skeletons/Tiny", d);
  Assets::Put<Sprite>("art/test/red.png", SolidSprite({1, 0, 0, 1}));
  Assets::Put<Sprite>("art/test/green.png", SolidSprite({0, 1, 0, 1}));
  Assets::Put<Sprite>("art/test/blue.png", SolidSprite({0, 0, 1, 1}));
  Assets::Put<Sprite>("art/test/white.png", SolidSprite({1, 1, 1, 1}));
  return d;
}

}  // namespace engine::test
