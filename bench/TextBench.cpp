// Text and interface costs: rendering a label again after a change (per
// language), laying out without rendering, and drawing a 1280 x 720 interface
// frame with the software renderer when nothing changed and when one label
// changes every frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/View.h"
#include "platform/core/World.h"
#include "platform/render/RenderGeneration.h"
#include "platform/render/TextRaster.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Pairs of language code and text. The row number is the benchmark argument, so adding or moving
// rows means changing the DenseRange and Arg calls and the i % 10 in UiScene as well.
const char* kLines[][2] = {{"es", "¡Muy bien! Has ganado"}, {"en", "Well done! You won"},
                           {"de", "Super! Du hast gewonnen"}, {"fr", "Bravo ! Tu as gagné"},
                           {"pt", "Muito bem! Você ganhou"},   {"la", "¡Muy bien! Ganaste"},
                           {"ru", "Молодец! Ты выиграл"},       {"it", "Bravo! Hai vinto"},
                           {"ko", "잘했어요! 이겼어요"},         {"fa", "آفرین! تو بردی"}};

// The number on the end differs from one pass to the next, so Update never gets the text it was
// given just before. It wraps from 99 to 0, which keeps the length within one digit of the same
// size. The raster is reused throughout, as for a label that lives on.
void BM_TextRenderAfterChange(benchmark::State& state) {
  const char* lang = kLines[state.range(0)][0];
  std::string base = kLines[state.range(0)][1];
  engine::TextRaster r;
  int n = 0;
  for (auto _ : state) {
    engine::TextStyle st = engine::TextStyle::Plain(base + " " + std::to_string(n++ % 100), 40, lang);
    st.outline = 3;
    r.Update(st);
    benchmark::DoNotOptimize(r.Width());
  }
  state.SetLabel(lang);
}
BENCHMARK(BM_TextRenderAfterChange)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

// Four copies of the line at size 32 are far wider than 300, so Build has to break them. The style
// is made once outside the loop, leaving only the layout in the timing.
void BM_TextLayoutWrapped(benchmark::State& state) {
  std::string para;
  for (int i = 0; i < 4; ++i) para += std::string(kLines[state.range(0)][1]) + " ";
  engine::TextStyle st = engine::TextStyle::Plain(para, 32, kLines[state.range(0)][0]);
  st.wrapWidth = 300;
  for (auto _ : state) benchmark::DoNotOptimize(engine::TextLayout::Build(st).lines);
  state.SetLabel(kLines[state.range(0)][0]);
}
// Rows 1, 8 and 9 are English, Korean and Persian: Latin letters, Hangul, and a joined script that
// runs right to left.
BENCHMARK(BM_TextLayoutWrapped)->Arg(1)->Arg(8)->Arg(9)->Unit(benchmark::kMicrosecond);

// 40 labels over 40 panels, four columns of the ten languages.
struct UiScene {
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  engine::Text* score = nullptr;
  UiScene() {
    engine::Runtime::Restart();
    engine::RenderGeneration::Bump();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    engine::View::SetScreenSize(1280, 720);
    auto& w = engine::World::Get();
    engine::Object* c = w.Create("Canvas");
    c->AddComponent<engine::Canvas>();
    // Panels are 300 x 60 on a 320 x 66 step, leaving gaps of 20 and 6. Panel 5 is in column 1,
    // row 1, at (-160, 234), and the last row lies at y = -294.
    for (int i = 0; i < 40; ++i) {
      engine::Object* panel = w.Create("Panel", c);
      auto* rt = panel->AddComponent<engine::RectTransform>();
      rt->sizeDelta = {300, 60};
      rt->SetAnchoredPosition({-480.f + (i % 4) * 320, 300.f - (i / 4) * 66});
      panel->AddComponent<engine::Image>()->color = {1, 0.96f, 0.9f, 0.9f};
      engine::Object* label = w.Create("Label", panel);
      auto* lrt = label->AddComponent<engine::RectTransform>();
      lrt->Stretch();
      auto* t = label->AddComponent<engine::Text>();
      t->text = kLines[i % 10][1];
      t->fontSize = 28;
      t->outlineWidth = 2;
      if (i == 0) score = t;
    }
    // One frame is drawn here so that the work of showing the labels for the first time stays out
    // of the timed loops.
    engine::Engine::Frame(1.f / 60.f, renderer);
  }
  // The order matters: the runtime restarts while the renderer is alive, and the surface goes last
  // because the software renderer draws into it.
  ~UiScene() {
    engine::Runtime::Restart();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// Nothing is touched between frames, which makes this the baseline for the benchmark below.
void BM_UiFrameUnchanged(benchmark::State& state) {
  UiScene s;
  for (auto _ : state) engine::Engine::Frame(1.f / 60.f, s.renderer);
}
BENCHMARK(BM_UiFrameUnchanged)->Unit(benchmark::kMillisecond);

// Only the first label gets new text, and the growing number never repeats, so each frame has one
// real change beside 39 labels that stay as they were. The gap to the unchanged frame is roughly
// the price of that change.
void BM_UiFrameOneLabelChanges(benchmark::State& state) {
  UiScene s;
  int n = 0;
  for (auto _ : state) {
    s.score->text = std::to_string(n++);
    engine::Engine::Frame(1.f / 60.f, s.renderer);
  }
}
BENCHMARK(BM_UiFrameOneLabelChanges)->Unit(benchmark::kMillisecond);

}  // namespace
