// Renders the game's icon from its SVG at the sizes desktops ask for:
//   pello_icons icon.svg out-dir 48 64 128 256 512
// writes out-dir/<n>x<n>/apps/org.pello.Pello.png (the hicolor theme's layout).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s icon.svg out-dir size...\n", argv[0]);
    return 2;
  }
  int made = 0;
  // Sizes are handled in turn, so a bad one stops the run with the icons before it already
  // written.
  for (int i = 3; i < argc; ++i) {
    // Text that is not a number gives 0 and fails the range check below, while "48x" counts as 48.
    const int n = std::atoi(argv[i]);
    if (n < 16 || n > 1024) {
      std::fprintf(stderr, "pello_icons: bad size %s\n", argv[i]);
      return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* s = in ? IMG_LoadSizedSVG_RW(in, n, n) : nullptr;
    // The loader leaves the stream open, so it is closed here whether or not a surface came back.
    if (in) SDL_RWclose(in);
    if (!s) {
      std::fprintf(stderr, "pello_icons: cannot read %s: %s\n", argv[1], IMG_GetError());
      return 1;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[2]) / (std::to_string(n) + "x" + std::to_string(n)) / "apps";
    std::filesystem::create_directories(dir);
    const std::string out = (dir / "org.pello.Pello.png").string();
    // The surface must also measure exactly n by n, so that what lies in 48x48 really is 48 pixels
    // each way.
    const bool ok = IMG_SavePNG(s, out.c_str()) == 0 && s->w == n && s->h == n;
    SDL_FreeSurface(s);
    if (!ok) {
      std::fprintf(stderr, "pello_icons: cannot write %s\n", out.c_str());
      return 1;
    }
    ++made;
  }
  std::printf("Icons: %d sizes in %s\n", made, argv[2]);
  return 0;
}
