/*
 * Renders a graph as indented text by a recursive walk. A Walk lives for one ToText call and
 * gathers the output together with the labels handed out so far, so numbering starts at 1 for each
 * root and follows the order in which nodes are first met.
 */
#include "playerdata/nrbf/Printer.h"

#include <cstdio>
#include <unordered_map>

#include "playerdata/nrbf/Array.h"
#include "playerdata/nrbf/ClassObject.h"
#include "playerdata/nrbf/Limits.h"

namespace Nrbf {

namespace {

// Escapes keep a string on one line: a newline comes out as \x0A. Bytes from 0x20 up, UTF-8
// sequences included, pass through unless they are a quote or a backslash.
std::string Quote(const std::string& s) {
  std::string q = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      q += '\\';
      q += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      q += buf;
    } else {
      q += static_cast<char>(c);
    }
  }
  return q + "\"";
}

class Walk {
 public:
  std::string text;

  void Print(const Value& v, int indent) {
    switch (v.Kind()) {
      case ValueKind::Null: text += "null"; return;
      case ValueKind::Primitive:
        text += std::string(Name(v.AsPrimitive()->Type())) + " " + v.AsPrimitive()->ToString();
        return;
      case ValueKind::String: text += Quote(*v.AsString()); return;
      default: break;
    }
    // The label is taken before the children are printed, so a node that contains itself prints as
    // a reference instead of recursing without end.
    auto [it, first] = labels_.emplace(v.Node(), static_cast<int>(labels_.size()) + 1);
    if (!first) {
      text += "-> #" + std::to_string(it->second);
      return;
    }
    text += "#" + std::to_string(it->second) + " ";
    // Indent grows by 2 per level, so half of it is the depth; this bounds the recursion.
    if (indent / 2 > Limits::kMaxDepth) {  // only graphs the codec would refuse get here
      text += "...";
      return;
    }
    const std::string pad(static_cast<size_t>(indent) + 2, ' ');
    if (auto o = v.AsObject()) {
      text += o->Name() + " [" + o->Library() + "] {\n";
      for (const Member& m : o->Members()) {
        text += pad + m.name + ": " + m.type.ToString() + " = ";
        Print(m.value, indent + 2);
        text += "\n";
      }
    } else {
      auto a = v.AsArray();
      text += a->ElementType().ToString() + "[" + std::to_string(a->Size()) + "] {\n";
      for (const Value& e : a->Elements()) {
        text += pad;
        Print(e, indent + 2);
        text += "\n";
      }
    }
    text += std::string(static_cast<size_t>(indent), ' ') + "}";
  }

 private:
  std::unordered_map<const void*, int> labels_;
};

}  // namespace

std::string Printer::ToText(const Value& root) {
  Walk w;
  w.Print(root, 0);
  return w.text;
}

}  // namespace Nrbf
