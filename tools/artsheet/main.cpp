// artsheet: writes contact sheets of every SVG under a folder.
//
//   artsheet <art folder> <output folder> [cell pixels = 160] [columns = 8]
//
// One sheet per folder that holds SVG files (pages of at most 48 cells), each
// picture rasterised with IMG_LoadSizedSVG_RW to fit its cell, drawn over a
// checker so transparent areas show, and labelled with its file name.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int LABEL_HEIGHT = 18;
constexpr int PAGE_CELLS = 48;

// Binary mode keeps the bytes as they are on disk.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Rasterises keeping the aspect ratio so that the picture fits a box x box square.
SDL_Surface* LoadFitted(const std::string& data, int box) {
  // SDL reads straight from the string's memory without copying it, so `data` must stay alive
  // until the stream is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  // A width of 0 means that it follows from the height. With a box of 160, a 200 x 100 drawing
  // first comes out 320 x 160, which is too wide, so it is rasterised again at width 160 and
  // becomes 160 x 80. Rendering twice keeps edges sharper than shrinking the first bitmap would.
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, box);
  SDL_RWclose(rw);
  if (s != nullptr && s->w > box) {
    SDL_FreeSurface(s);
    rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    s = IMG_LoadSizedSVG_RW(rw, box, 0);
    SDL_RWclose(rw);
  }
  return s;
}

void FillChecker(SDL_Surface* sheet, const SDL_Rect& area) {
  const int tile = 10;
  for (int y = area.y; y < area.y + area.h; y += tile) {
    for (int x = area.x; x < area.x + area.w; x += tile) {
      // Counting tiles from the area's own corner makes each cell start with a light tile,
      // wherever it lies on the sheet.
      bool dark = (((x - area.x) / tile + (y - area.y) / tile) % 2) != 0;
      // Tiles are cut at the right and bottom edges, so a cell size that isn't a multiple of 10
      // doesn't spill into the gap or the label.
      SDL_Rect r{x, y, std::min(tile, area.x + area.w - x), std::min(tile, area.y + area.h - y)};
      SDL_FillRect(sheet, &r, dark ? SDL_MapRGB(sheet->format, 196, 196, 204)
                                   : SDL_MapRGB(sheet->format, 236, 236, 242));
    }
  }
}

void DrawLabel(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y, int w) {
  if (font == nullptr) return;
  SDL_Surface* label = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{30, 30, 40, 255});
  if (label == nullptr) return;
  // A label wider than the cell loses its right end and starts at x. A narrower one is centred:
  // 100 pixels in a cell of 160 start 30 pixels in.
  SDL_Rect src{0, 0, std::min(label->w, w), label->h};
  SDL_Rect dst{x + std::max(0, (w - label->w) / 2), y, 0, 0};
  SDL_BlitSurface(label, &src, sheet, &dst);
  SDL_FreeSurface(label);
}

TTF_Font* OpenFont() {
  const char* candidates[] = {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
  // The first font that opens wins. With none, the result is null and DrawLabel draws nothing, so
  // sheets are still made without names.
  for (const char* c : candidates) {
    if (TTF_Font* f = TTF_OpenFont(c, 11)) return f;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: artsheet <art folder> <output folder> [cell] [columns]\n");
    return 2;
  }
  const fs::path root = argv[1];
  const fs::path outDir = argv[2];
  // Text that isn't a number reads as 0 and is raised to the minimum, here 32 and below 1, which
  // also keeps the column count from being zero in the divisions further down.
  const int cell = argc > 3 ? std::max(32, std::atoi(argv[3])) : 160;
  const int columns = argc > 4 ? std::max(1, std::atoi(argv[4])) : 8;

  // The map keeps folders in path order, and the files are sorted later, because directory
  // iteration has no guaranteed order.
  std::map<fs::path, std::vector<fs::path>> byFolder;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg") {
      byFolder[entry.path().parent_path()].push_back(entry.path());
    }
  }
  if (byFolder.empty()) {
    std::fprintf(stderr, "no SVG files under %s\n", root.c_str());
    return 1;
  }
  fs::create_directories(outDir);
  TTF_Init();
  TTF_Font* font = OpenFont();

  int failures = 0;
  int sheets = 0;
  for (auto& [folder, files] : byFolder) {
    std::sort(files.begin(), files.end());
    // The path below the root becomes a flat file name: "ui/icons" gives "ui_icons", and the root
    // itself, whose relative path is ".", gives "root".
    std::string name = fs::relative(folder, root).generic_string();
    if (name == ".") name = "root";
    std::replace(name.begin(), name.end(), '/', '_');
    for (size_t first = 0; first < files.size(); first += PAGE_CELLS) {
      const int count = static_cast<int>(std::min<size_t>(PAGE_CELLS, files.size() - first));
      // A page with fewer pictures than columns gets a narrower sheet. Rows round up: 10 pictures
      // in 8 columns need (10 + 7) / 8 = 2.
      const int cols = std::min(columns, count);
      const int rows = (count + cols - 1) / cols;
      const int pitch = cell + 8;
      // The extra 8 pixels are the margin before the first cell; the pitch already holds the gap
      // after each one. With 160-pixel cells, 8 columns and 2 rows make a sheet of 1352 x 380.
      SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * pitch + 8,
                                                          rows * (pitch + LABEL_HEIGHT) + 8, 32,
                                                          SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 255, 255, 255));
      for (int i = 0; i < count; ++i) {
        const fs::path& file = files[first + i];
        const int x = 8 + (i % cols) * pitch;
        const int y = 8 + (i / cols) * (pitch + LABEL_HEIGHT);
        SDL_Rect area{x, y, cell, cell};
        FillChecker(sheet, area);
        SDL_Surface* picture = LoadFitted(ReadFile(file), cell);
        if (picture == nullptr) {
          std::fprintf(stderr, "FAILED %s: %s\n", file.c_str(), IMG_GetError());
          ++failures;
          // A picture that can't be loaded leaves a red cell and counts as a failure, but the rest
          // of the sheet is still drawn.
          SDL_FillRect(sheet, &area, SDL_MapRGB(sheet->format, 255, 0, 0));
        } else {
          SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
          // LoadFitted keeps both sides within the cell, so neither offset is negative.
          SDL_Rect dst{x + (cell - picture->w) / 2, y + (cell - picture->h) / 2, 0, 0};
          SDL_BlitSurface(picture, nullptr, sheet, &dst);
          SDL_FreeSurface(picture);
        }
        DrawLabel(sheet, font, file.stem().string(), x, y + cell + 1, cell);
      }
      // Only folders with more than 48 files get page numbers: 100 files give _1, _2 and _3.
      std::string page = files.size() > PAGE_CELLS ? "_" + std::to_string(first / PAGE_CELLS + 1) : "";
      fs::path out = outDir / (name + page + ".png");
      if (IMG_SavePNG(sheet, out.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
        ++failures;
      } else {
        ++sheets;
        std::printf("%s (%d pictures)\n", out.c_str(), count);
      }
      SDL_FreeSurface(sheet);
    }
  }
  // The font has to be closed while SDL_ttf is still running.
  if (font != nullptr) TTF_CloseFont(font);
  TTF_Quit();
  std::printf("%d sheets, %d failures\n", sheets, failures);
  return failures == 0 ? 0 : 1;
}
