// Every picture under assets/art must load with the game's SVG rasteriser and
// must stay inside the subset it understands: elements it ignores would
// silently drop parts of a picture.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A missing folder gives an empty list. The loops over pictures then have nothing to check, and
// ThereIsArt is the test that fails.
std::vector<fs::path> ArtFiles() {
  std::vector<fs::path> files;
  const fs::path root = fs::path(PELLO_SOURCE_DIR) / "assets" / "art";
  if (!fs::exists(root)) return files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (e.is_regular_file() && e.path().extension() == ".svg") files.push_back(e.path());
  }
  return files;
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The caller keeps ownership of s; the converted copy is freed here. RGBA32 puts alpha in the
// fourth byte on any platform, and a failed conversion counts as nothing visible.
bool AnyVisiblePixel(SDL_Surface* s) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) return false;
  bool visible = false;
  for (int y = 0; y < rgba->h && !visible; ++y) {
    // Rows are stepped by pitch, not by w * 4, since a surface may pad them.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      if (row[x * 4 + 3] != 0) {
        visible = true;
        break;
      }
    }
  }
  SDL_FreeSurface(rgba);
  return visible;
}

}  // namespace

TEST(ArtFiles, ThereIsArt) { EXPECT_GT(ArtFiles().size(), 100u); }

TEST(ArtFiles, EveryPictureRasterisesVisibly) {
  for (const fs::path& file : ArtFiles()) {
    const std::string data = Read(file);
    // The stream reads straight from data without copying it, so data must stay alive until the
    // stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 64, 64);
    // Closed before the result is checked, so the failure path that skips ahead does not leak it.
    SDL_RWclose(rw);
    if (s == nullptr) {
      ADD_FAILURE() << file << " does not load: " << IMG_GetError();
      continue;
    }
    EXPECT_TRUE(AnyVisiblePixel(s)) << file << " renders fully transparent";
    SDL_FreeSurface(s);
  }
}

TEST(ArtFiles, EveryPictureStaysInTheRasteriserSubset) {
  // nanosvg skips these without an error, so a picture would lose parts quietly.
  const char* unsupported[] = {"<text", "<filter", "<mask", "<clipPath", "<use", "<symbol",
                               "<style", "<image", "<pattern", "<foreignObject", "href="};
  for (const fs::path& file : ArtFiles()) {
    const std::string data = Read(file);
    for (const char* tag : unsupported) {
      EXPECT_EQ(data.find(tag), std::string::npos) << file << " uses " << tag;
    }
    const auto svg = data.find("<svg");
    // Stops the test here, because substr would throw if given npos as its start.
    ASSERT_NE(svg, std::string::npos) << file;
    // Just the opening svg tag is searched, so a width on an inner shape does not count. The
    // leading space in " width=" also keeps stroke-width= from matching.
    const std::string head = data.substr(svg, data.find('>', svg) - svg);
    EXPECT_NE(head.find("viewBox="), std::string::npos) << file << " has no viewBox";
    EXPECT_NE(head.find(" width="), std::string::npos) << file << " has no width";
    EXPECT_NE(head.find(" height="), std::string::npos) << file << " has no height";
  }
}
