/*
 * Turns styled text into placed words: runs are cut into tokens, tokens are measured, lines are
 * filled greedily and then given positions. A token's place in the measured vector is its identity
 * from then on: lines are ranges of it, the visual order is a list of such places, and the final
 * sort uses them to restore reading order. Words are first laid out from x = 0, because alignment
 * needs the widest line, which is known only after the last one.
 */
#include "platform/render/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {
namespace {

struct Token {
  int run;
  std::string text;  // empty: a line break
  int spaceBefore = 0;
};

std::vector<Token> Tokenize(const TextStyle& st) {
  std::vector<Token> out;
  int pendingSpace = 0;
  for (int r = 0; r < static_cast<int>(st.runs.size()); ++r) {
    const TextRun& run = st.runs[r];
    // The gap is measured in the Latin font of the run, whatever script the neighbouring words
    // use. Without that font, spaces have no width.
    TTF_Font* spaceFont = Fonts::Get(TextScript::Latin, run.pixelSize, 0, run.bold);
    int spaceW = 0;
    if (spaceFont) TTF_SizeUTF8(spaceFont, " ", &spaceW, nullptr);
    std::string word;
    // Closes the word in progress. A word also ends with its run, but pendingSpace lives outside
    // the run loop, so a space at the end of one run still separates it from the first word of the
    // next.
    auto flush = [&] {
      if (word.empty()) return;
      out.push_back({r, word, pendingSpace});
      pendingSpace = 0;
      word.clear();
    };
    for (char c : run.text) {
      if (c == '\n') {
        flush();
        out.push_back({r, {}, 0});
        // Spaces just before a break are dropped here, so they cannot widen the next line.
        pendingSpace = 0;
      } else if (c == ' ' || c == '\t') {
        flush();
        pendingSpace += spaceW;
      } else {
        word += c;
      }
    }
    flush();
  }
  return out;
}

struct Measured {
  Token tok;
  TextScript script;
  int w = 0, h = 0, ascent = 0, descent = 0, skip = 0;
  bool rtl = false;
};

// Visual order of the words of one line: groups of one direction keep their
// words in reading order for their direction; the groups follow the paragraph.
std::vector<int> VisualOrder(const std::vector<Measured>& m, int first, int last, bool paraRtl) {
  // With words 0 L, 1 R, 2 R, 3 L the groups are {0}, {1,2}, {3}. A left-to-right paragraph gives
  // 0 2 1 3, a right-to-left one 3 2 1 0.
  std::vector<std::vector<int>> groups;
  for (int i = first; i < last; ++i) {
    if (groups.empty() || m[groups.back().back()].rtl != m[i].rtl) groups.push_back({});
    groups.back().push_back(i);
  }
  if (paraRtl) std::reverse(groups.begin(), groups.end());
  std::vector<int> out;
  for (auto& g : groups) {
    if (m[g.front()].rtl) std::reverse(g.begin(), g.end());
    out.insert(out.end(), g.begin(), g.end());
  }
  return out;
}
}  // namespace

TextLayout TextLayout::Build(const TextStyle& st) {
  TextLayout L;
  std::string all;
  for (auto& r : st.runs) all += r.text;
  L.rightToLeft = Fonts::ParagraphRightToLeft(all, st.language);
  // The direction is set before this return, so even a style without runs reports one.
  if (st.runs.empty()) return L;

  std::vector<Measured> m;
  for (Token& t : Tokenize(st)) {
    Measured x{t, TextScript::Latin};
    const TextRun& run = st.runs[t.run];
    x.script = t.text.empty() ? TextScript::Latin : Fonts::OfWord(t.text);
    x.rtl = Fonts::RightToLeft(x.script);
    if (TTF_Font* f = Fonts::Get(x.script, run.pixelSize, 0, run.bold)) {
      if (!t.text.empty()) TTF_SizeUTF8(f, t.text.c_str(), &x.w, &x.h);
      x.ascent = TTF_FontAscent(f);
      // SDL_ttf gives the descent as a negative number; it is kept positive here so that it can be
      // added to the ascent.
      x.descent = -TTF_FontDescent(f);
      x.skip = TTF_FontLineSkip(f);
      if (t.text.empty()) x.h = TTF_FontHeight(f);
    }
    m.push_back(std::move(x));
  }

  // Break into lines: [first, last) of m, line breaks excluded.
  struct Line {
    int first, last;
  };
  std::vector<Line> lines;
  std::vector<int> lineOfBreak;  // a blank line still takes its height
  int start = 0, width = 0;
  bool open = false;
  for (int i = 0; i < static_cast<int>(m.size()); ++i) {
    if (m[i].tok.text.empty()) {
      lines.push_back({start, i});
      lineOfBreak.push_back(i);
      start = i + 1, width = 0, open = false;
      continue;
    }
    // The space before a word counts only when the line already has one. With wrapWidth 100, width
    // 60, a space of 5 and a word of 40, the sum is 105, so the word opens a new line of width 40.
    // A word wider than the limit stays whole, and the test of `open` keeps an empty line from
    // appearing before it.
    int add = (open ? m[i].tok.spaceBefore : 0) + m[i].w;
    if (st.wrapWidth > 0 && open && width + add > st.wrapWidth) {
      lines.push_back({start, i});
      lineOfBreak.push_back(-1);
      start = i, width = m[i].w;
    } else {
      width += add;
    }
    open = true;
  }
  // The last line is added even when it is empty, so a text ending in '\n' has a blank line at its
  // end.
  lines.push_back({start, static_cast<int>(m.size())});
  lineOfBreak.push_back(-1);

  // Measure and place each line.
  int y = 0;
  struct Placed {
    int lineWidth;
    std::vector<std::pair<int, int>> xs;  // word index, x
  };
  std::vector<Placed> placed;
  for (size_t li = 0; li < lines.size(); ++li) {
    auto [a, b] = lines[li];
    int ascent = 0, descent = 0, skip = 0;
    for (int i = a; i < b; ++i) {
      ascent = std::max(ascent, m[i].ascent), descent = std::max(descent, m[i].descent), skip = std::max(skip, m[i].skip);
    }
    if (a == b) {  // a blank line: the height of the break's run
      // A blank last line has no break of its own and borrows the metrics of the token before it,
      // the break that ended the previous line.
      int k = lineOfBreak[li] >= 0 ? lineOfBreak[li] : (a > 0 ? a - 1 : 0);
      if (k < static_cast<int>(m.size())) ascent = m[k].ascent, descent = m[k].descent, skip = m[k].skip;
    }
    std::vector<int> order = VisualOrder(m, a, b, L.rightToLeft);
    Placed p{0, {}};
    for (size_t k = 0; k < order.size(); ++k) {
      int i = order[k];
      // The gap between two visual neighbours is taken from the one later in reading order. For
      // the order 2, 1 that is the space stored with word 2.
      if (k > 0) p.lineWidth += m[std::max(i, order[k - 1])].tok.spaceBefore;
      p.xs.push_back({i, p.lineWidth});
      p.lineWidth += m[i].w;
    }
    int baseline = y + ascent;
    for (auto& [i, x] : p.xs) {
      PlacedWord w;
      w.run = m[i].tok.run, w.text = m[i].tok.text, w.script = m[i].script;
      // Words of different sizes share the baseline: with ascents 30 and 20 on the first line, the
      // smaller word starts at y = 10.
      w.x = x, w.y = baseline - m[i].ascent, w.w = m[i].w, w.h = m[i].h, w.line = static_cast<int>(li), w.index = i;
      L.words.push_back(std::move(w));
    }
    L.width = std::max(L.width, p.lineWidth);
    // The largest ascent and descent may come from different fonts, so their sum can exceed the
    // largest skip; taking the greater keeps mixed lines from overlapping.
    y += std::max(skip, ascent + descent);
    placed.push_back(std::move(p));
  }
  L.height = y;
  L.lines = static_cast<int>(lines.size());
  // Align the lines among themselves.
  for (auto& w : L.words) {
    int lw = placed[w.line].lineWidth;
    w.x += st.align == TextAlign::Left ? 0 : st.align == TextAlign::Right ? L.width - lw : (L.width - lw) / 2;
  }
  // Reading order.
  std::stable_sort(L.words.begin(), L.words.end(), [](const PlacedWord& p, const PlacedWord& q) { return p.index < q.index; });
  return L;
}

}  // namespace engine
