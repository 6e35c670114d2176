/*
 * Splits marked-up text into runs of one look in a single pass. Plain characters gather in a
 * pending string; a recognised tag first flushes them under the look in force, then pushes or pops
 * one of three stacks. Since size, weight and colour have separate stacks, tags of different kinds
 * may close in any order.
 */
#include "platform/ui/RichMarkup.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

std::optional<Color> ParseColor(const std::string& v) {
  static const std::pair<const char*, Color> names[] = {
      {"white", {1, 1, 1}}, {"black", {0, 0, 0}},  {"red", {1, 0, 0}},          {"green", {0, 0.8f, 0}},
      {"blue", {0, 0, 1}},  {"yellow", {1, 1, 0}}, {"orange", {1, 0.55f, 0}}};
  for (auto& [n, c] : names)
    if (v == n) return c;
  if (v.size() != 7 && v.size() != 9) return std::nullopt;
  if (v[0] != '#') return std::nullopt;
  // Digits are checked first because strtoul accepts signs and blanks, and stops quietly at a bad
  // character.
  for (size_t i = 1; i < v.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(v[i]))) return std::nullopt;
  unsigned long x = std::strtoul(v.c_str() + 1, nullptr, 16);
  // Six digits get full alpha: FF8000 becomes FF8000FF.
  if (v.size() == 7) x = (x << 8) | 0xFF;
  return Color::FromHex(static_cast<unsigned>(x));
}

struct Look {
  int px;
  bool bold;
  Color color;
};
}  // namespace

std::vector<TextRun> RichMarkup::Parse(const std::string& s, int basePx, float ppu, bool baseBold) {
  std::vector<Look> bolds, colors, sizes;
  Look base{basePx, baseBold, {1, 1, 1, 1}};
  auto current = [&] {
    Look l = base;
    if (!sizes.empty()) l.px = sizes.back().px;
    // Bold tags can only add weight; closing the last one returns to the label's own setting.
    if (!bolds.empty()) l.bold = true;
    if (!colors.empty()) l.color = colors.back().color;
    return l;
  };
  std::vector<TextRun> runs;
  std::string text;
  auto flush = [&] {
    if (text.empty()) return;
    Look l = current();
    // Equal neighbours are joined, so "a<b></b>b" gives one run.
    if (!runs.empty() && runs.back().pixelSize == l.px && runs.back().bold == l.bold && runs.back().color == l.color)
      runs.back().text += text;
    else
      runs.push_back({text, l.px, l.bold, l.color});
    text.clear();
  };
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '<') {
      text += s[i++];
      continue;
    }
    size_t close = s.find('>', i);
    if (close == std::string::npos) {
      text += s.substr(i);
      break;
    }
    std::string tag = s.substr(i + 1, close - i - 1);
    bool known = true;
    Look l = current();
    if (tag == "b") {
      flush();
      bolds.push_back(l);
    } else if (tag == "/b" && !bolds.empty()) {
      flush();
      bolds.pop_back();
    } else if (tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6))) {
      flush();
      l.color = *ParseColor(tag.substr(6));
      colors.push_back(l);
    } else if (tag == "/color" && !colors.empty()) {
      flush();
      colors.pop_back();
    } else if (tag.rfind("size=", 0) == 0 && tag.size() > 5) {
      std::string v = tag.substr(5);
      bool percent = v.back() == '%';
      if (percent) v.pop_back();
      char* end = nullptr;
      double n = std::strtod(v.c_str(), &end);
      if (end && *end == 0 && !v.empty() && n > 0) {
        flush();
        // A percentage applies to the size in force: two nested 50% tags at 40 pixels give 20,
        // then 10. Plain sizes are canvas units, hence the factor ppu.
        l.px = std::max(1, static_cast<int>(std::lround(percent ? l.px * n / 100 : n * ppu)));
        sizes.push_back(l);
      } else {
        known = false;
      }
    } else if (tag == "/size" && !sizes.empty()) {
      flush();
      sizes.pop_back();
    } else {
      known = false;
    }
    if (known) {
      i = close + 1;
    } else {
      // Only the bracket is consumed, so a tag starting before the same '>' is still found: "<<b>"
      // gives a literal '<' and then bold.
      text += '<';
      ++i;
    }
  }
  flush();
  return runs;
}

std::string RichMarkup::Strip(const std::string& s) {
  std::string out;
  for (auto& r : Parse(s, 10, 1)) out += r.text;
  return out;
}

}  // namespace engine
