#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/Fonts.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextRaster.h"

namespace engine {
namespace {

// Next code point of a UTF-8 string.
char32_t NextCp(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? c & 7 : extra == 2 ? c & 15 : extra == 1 ? c & 31 : c;
  for (int k = 0; k < extra && i < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 63);
  return cp;
}

// Ink (alpha above half) per column of a rendered text.
std::vector<int> InkColumns(const SDL_Surface* s) {
  std::vector<int> cols(s->w, 0);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) > 128) ++cols[x];
  }
  return cols;
}

TEST(FontsTest, EveryScriptHasItsFontFileOnDisk) {
  ASSERT_TRUE(Fonts::Init());
  for (TextScript s : {TextScript::Latin, TextScript::Cyrillic, TextScript::Arabic, TextScript::Hangul}) {
    std::string f = Fonts::FileOf(s);
    EXPECT_TRUE(std::filesystem::is_regular_file(f)) << f;
    EXPECT_NE(Fonts::Get(s, 24), nullptr);
    EXPECT_EQ(Fonts::Get(s, 24), Fonts::Get(s, 24)) << "open fonts are kept";
  }
  EXPECT_NE(Fonts::FileOf(TextScript::Hangul).find("NanumGothic"), std::string::npos);
  EXPECT_NE(Fonts::FileOf(TextScript::Arabic).find("NotoSansArabic"), std::string::npos);
}

struct LanguageCase {
  const char* lang;
  const char* text;
  TextScript script;
};

TEST(FontsTest, EveryLanguageOfTheAppHasAllItsGlyphs) {
  const LanguageCase cases[] = {
      {"es", "¡Hola! ¿Jugamos? Niño, señal", TextScript::Latin},
      {"en", "Well done! Let's play again", TextScript::Latin},
      {"de", "Großartig! Schön, Bälle und Tür", TextScript::Latin},
      {"fr", "Bravo ! Très bien, garçon, où êtes-vous", TextScript::Latin},
      {"pt", "Olá! Muito bem, ação, você", TextScript::Latin},
      {"la", "¡Muy bien! ¿Otra vez?", TextScript::Latin},
      {"ru", "Молодец! Давай играть ещё", TextScript::Cyrillic},
      {"it", "Bravissimo! Perché è già più", TextScript::Latin},
      {"ko", "잘했어요! 다시 놀자", TextScript::Hangul},
      {"fa", "آفرین! دوباره بازی کنیم", TextScript::Arabic},
  };
  for (const auto& c : cases) {
    TextLayout l = TextLayout::Build(TextStyle::Plain(c.text, 32, c.lang));
    EXPECT_GT(l.width, 0) << c.lang;
    EXPECT_GT(l.height, 0) << c.lang;
    EXPECT_EQ(l.rightToLeft, std::string(c.lang) == "fa") << c.lang;
    ASSERT_FALSE(l.words.empty());
    EXPECT_EQ(l.words.front().script, c.script) << c.lang;
    // No boxes: the chosen font of every word provides every letter in it.
    for (const PlacedWord& w : l.words) {
      TTF_Font* f = Fonts::Get(w.script, 32);
      for (size_t i = 0; i < w.text.size();) {
        char32_t cp = NextCp(w.text, i);
        EXPECT_TRUE(TTF_GlyphIsProvided32(f, cp)) << c.lang << " U+" << std::hex << static_cast<unsigned>(cp);
      }
    }
  }
}

TEST(TextLayoutTest, PersianReadsRightToLeftShapedAndJoined) {
  // Reading order: the first word is placed right of the second.
  TextLayout l = TextLayout::Build(TextStyle::Plain("سلام دنیا", 32));
  ASSERT_EQ(l.words.size(), 2u);
  EXPECT_TRUE(l.rightToLeft);
  EXPECT_GT(l.words[0].x, l.words[1].x + l.words[1].w - 1);
  // Joined letters take less room than the same letters kept apart by zero-width non-joiners.
  TextLayout joined = TextLayout::Build(TextStyle::Plain("سلام", 32));
  TextLayout apart = TextLayout::Build(TextStyle::Plain("س\u200Cل\u200Cا\u200Cم", 32));
  EXPECT_LT(joined.width, apart.width);
  // Within a word the first letter is on the right: alef (one tall stroke) then a long
  // low joining line.
  TextRaster r;
  r.Update(TextStyle::Plain("اـــــــ", 48));
  ASSERT_GT(r.Width(), 0);
  std::vector<int> ink = InkColumns(r.FillPixels());
  int tallest = static_cast<int>(std::max_element(ink.begin(), ink.end()) - ink.begin());
  EXPECT_GT(tallest, r.Width() / 2) << "alef drawn at column " << tallest << " of " << r.Width();
}

TEST(TextLayoutTest, OtherDirectionWordsKeepTheirOrderInsideALine) {
  // A Latin name inside Persian: the two Latin words read left to right, placed
  // left of the Persian word that precedes them.
  TextLayout l = TextLayout::Build(TextStyle::Plain("سلام Mina Pello", 32));
  ASSERT_EQ(l.words.size(), 3u);
  EXPECT_LT(l.words[1].x, l.words[2].x);
  EXPECT_LT(l.words[2].x, l.words[0].x);
  // And Persian inside English keeps right-to-left among its own words.
  TextLayout e = TextLayout::Build(TextStyle::Plain("Say سلام دنیا now", 32));
  ASSERT_EQ(e.words.size(), 4u);
  EXPECT_LT(e.words[0].x, e.words[2].x);
  EXPECT_LT(e.words[2].x, e.words[1].x);
  EXPECT_LT(e.words[1].x, e.words[3].x);
}

TEST(TextLayoutTest, WrapsAtTheWidthAndAlignsLines) {
  TextStyle st = TextStyle::Plain("one two three four five six seven eight nine ten", 30);
  TextLayout single = TextLayout::Build(st);
  EXPECT_EQ(single.lines, 1);
  for (TextAlign a : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    st.wrapWidth = single.width / 3;
    st.align = a;
    TextLayout l = TextLayout::Build(st);
    EXPECT_GE(l.lines, 3);
    EXPECT_LE(l.width, st.wrapWidth);
    EXPECT_GT(l.height, single.height * 2);
    for (int line = 0; line < l.lines; ++line) {
      int left = 1 << 30, right = 0;
      for (auto& w : l.words)
        if (w.line == line) left = std::min(left, w.x), right = std::max(right, w.x + w.w);
      if (a == TextAlign::Left) {
        EXPECT_EQ(left, 0);
      } else if (a == TextAlign::Right) {
        EXPECT_EQ(right, l.width);
      } else {
        EXPECT_LE(std::abs(left - (l.width - right)), 1);
      }
    }
  }
  // Explicit breaks, blank lines included; a word longer than the width stands alone.
  TextLayout breaks = TextLayout::Build(TextStyle::Plain("a\n\nb", 30));
  EXPECT_EQ(breaks.lines, 3);
  st = TextStyle::Plain("hi extraordinarily ok", 30);
  st.wrapWidth = 40;
  TextLayout narrow = TextLayout::Build(st);
  EXPECT_EQ(narrow.lines, 3);
}

TEST(TextRasterTest, RendersOnceUntilTheStyleChanges) {
  TextRaster r;
  TextStyle st = TextStyle::Plain("Hola", 32);
  EXPECT_TRUE(r.Update(st));
  int w = r.Width();
  EXPECT_GT(w, 0);
  EXPECT_FALSE(r.Update(st));
  EXPECT_EQ(r.RenderCount(), 1);
  st.runs[0].pixelSize = 64;
  EXPECT_TRUE(r.Update(st));
  EXPECT_GT(r.Width(), w * 3 / 2);
  st.outline = 3;
  EXPECT_TRUE(r.Update(st));
  ASSERT_NE(r.OutlinePixels(), nullptr);
  // The outline reaches past the glyphs on every side.
  std::vector<int> fill = InkColumns(r.FillPixels()), out = InkColumns(r.OutlinePixels());
  auto first = [](const std::vector<int>& v) { return std::find_if(v.begin(), v.end(), [](int n) { return n > 0; }) - v.begin(); };
  EXPECT_LT(first(out), first(fill));
  EXPECT_EQ(r.RenderCount(), 3);
  st.runs[0].text.clear();
  r.Update(st);
  EXPECT_EQ(r.Width(), 0);
}

}  // namespace
}  // namespace engine
