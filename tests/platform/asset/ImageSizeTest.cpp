// Images are measured from their header before they are decoded: a small file
// that claims a huge picture is refused instead of taking gigabytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/asset/Assets.h"
#include "platform/asset/ImageSize.h"
#include "platform/log/Log.h"
#include "platform/render/Sprite.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Builds image headers in memory and checks that sizes are judged from those bytes alone. The
// table test passes each buffer straight to ImageSize::Check, while the second test writes one to
// disk and goes through Sprite::LoadFile. No buffer holds pixel data, so an accepted case shows
// only that its header passed.
std::vector<unsigned char> PngHeader(uint32_t w, uint32_t h) {
  std::vector<unsigned char> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  // Width goes first, then height, each with its high byte first: 20000 is 0x4E20 and becomes 00
  // 00 4E 20.
  for (uint32_t v : {w, h})
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
  b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // depth, colour type, ..., a CRC nobody checks first
  return b;
}

// Copies by range, so the zero byte ending the GIF case is kept.
std::vector<unsigned char> Text(const std::string& s) { return {s.begin(), s.end()}; }

TEST(ImageSize, HeadersAreMeasuredAndHugeClaimsRefused) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    bool accepted;
  };
  // 4096 and 4097 pin the limit on a side from both directions. The GIF width is low byte first:
  // 0x28, 0x23 is 0x2328, or 9000.
  const Case cases[] = {
      {"PNG 512 x 256", PngHeader(512, 256), true},
      {"PNG 4096 x 4096", PngHeader(4096, 4096), true},
      {"PNG 20000 x 20000", PngHeader(20000, 20000), false},
      {"PNG 4097 x 1", PngHeader(4097, 1), false},
      {"PNG claiming 2^31", PngHeader(0x80000000u, 1), false},
      {"SVG 300 x 200", Text("<svg xmlns='http://www.w3.org/2000/svg' width=\"300\" height=\"200\"></svg>"), true},
      {"SVG 20000 px", Text("<svg width=\"20000px\" height=\"10\"></svg>"), false},
      {"SVG viewBox only", Text("<svg viewBox=\"0 0 50000 20\"></svg>"), false},
      {"SVG without a size", Text("<svg></svg>"), false},
      {"GIF 9000 wide", Text(std::string("GIF89a") + char(0x28) + char(0x23) + char(1) + char(0)), false},
      {"unknown format", Text("JFIF and more bytes here"), false},
      {"empty", {}, false},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so an earlier refusal's reason cannot satisfy the check below.
    std::string why;
    EXPECT_EQ(ImageSize::Check(c.bytes.data(), c.bytes.size(), why), c.accepted) << c.name << ": " << why;
    if (!c.accepted) {
      EXPECT_FALSE(why.empty()) << c.name;
    }
  }
}

// Through the sprite loader: a 20000 x 20000 PNG is refused with an error line
// and nothing is decoded.
TEST(ImageSize, TheSpriteLoaderRefusesAHugeImageBeforeDecoding) {
  fs::path file = fs::temp_directory_path() / ("pello-huge-" + std::to_string(::getpid()) + ".png");
  auto bytes = PngHeader(20000, 20000);
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // loader opens the file.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  Log::Capture cap;
  EXPECT_EQ(Sprite::LoadFile(file.string(), "huge.png"), nullptr);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "20000 x 20000"));
  fs::remove(file);
}

}  // namespace
