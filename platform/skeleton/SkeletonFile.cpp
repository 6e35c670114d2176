/*
 * Turns skeleton JSON into a SkeletonData, or throws a LoadError naming the file and the place of
 * the first problem. The registered loader reads the disk file and hands its text to ParseText,
 * which passes the parsed JSON to Parse. Sections are read in order of dependence: bones,
 * attachments, slots, mix and animations, since names are resolved to indices as they are met.
 * Index must therefore run after each added item, before the next lookup. Mix pairs are the
 * exception: their animation names are checked at the very end, once the animations are known.
 */
#include "platform/skeleton/SkeletonFile.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "platform/asset/Assets.h"

namespace engine {

namespace {

// Walks one file, keeping the place for messages.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}

  // Joins file, place and message, as in "a.json: bones[2].x: expected a number"; an empty place
  // is left out. Since it never returns, callers carry on after a failed check without a branch of
  // their own.
  [[noreturn]] void Fail(const std::string& where, const std::string& msg) const {
    throw LoadError(file_ + ": " + (where.empty() ? "" : where + ": ") + msg);
  }
  // Also proves that the value is an object, so call it before looking up keys in it. Refusing
  // unknown keys turns a misspelt optional key into an error, where it would otherwise quietly
  // leave the default in force.
  void Keys(const Json& j, const std::string& where, std::initializer_list<const char*> allowed) const {
    if (!j.is_object()) Fail(where, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool ok = false;
      for (const char* a : allowed) ok = ok || it.key() == a;
      if (!ok) Fail(where, "unknown key '" + it.key() + "'");
    }
  }
  // The default stands in only for an absent key; an explicit null is not a number and fails.
  float Number(const Json& j, const std::string& where, const char* key, float def) const {
    if (!j.contains(key)) return def;
    const Json& v = j[key];
    if (!v.is_number()) Fail(where + "." + key, "expected a number");
    float f = v.get<float>();
    // A number such as 1e60 fits the parser's double but not a float, and would come out infinite.
    if (!std::isfinite(f)) Fail(where + "." + key, "expected a finite number");
    return f;
  }
  // Required means only that the key is present. An empty string passes, so a caller that needs
  // text has to check for it, as the event names do.
  std::string String(const Json& j, const std::string& where, const char* key, bool required) const {
    if (!j.contains(key)) {
      if (required) Fail(where, "missing \"" + std::string(key) + "\"");
      return {};
    }
    if (!j[key].is_string()) Fail(where + "." + key, "expected a string");
    return j[key].get<std::string>();
  }
  Color ColorValue(const Json& v, const std::string& where) const {
    if (!v.is_string()) Fail(where, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    std::string s = v.get<std::string>();
    if (s.size() != 7 && s.size() != 9) Fail(where, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    if (s[0] != '#') Fail(where, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    // All digits are checked before the conversion because std::stoul accepts a leading sign or
    // space and stops silently at the first bad character.
    for (size_t i = 1; i < s.size(); ++i)
      if (!std::isxdigit(static_cast<unsigned char>(s[i]))) Fail(where, "bad colour '" + s + "'");
    unsigned long rgba = std::stoul(s.substr(1), nullptr, 16);
    // Without alpha the colour is opaque: "#FF8000" reads as 0xFF8000 and becomes 0xFF8000FF.
    if (s.size() == 7) rgba = (rgba << 8) | 0xff;
    return Color::FromHex(static_cast<unsigned>(rgba));
  }
  // An absent list counts as an empty one. The result is a reference, either into j, which must
  // outlive it, or to the static empty array, which is there so that no temporary is returned.
  const Json& List(const Json& j, const std::string& where, const char* key) const {
    static const Json empty = Json::array();
    if (!j.contains(key)) return empty;
    if (!j[key].is_array()) Fail(where.empty() ? key : where + "." + key, "expected a list");
    return j[key];
  }

 private:
  std::string file_;
};

// Takes the part after the last slash and drops the skeleton extension, so "skeletons/Pello" plus
// the extension gives "Pello".
std::string DefaultName(const std::string& file) {
  std::string n = file;
  auto slash = n.find_last_of('/');
  if (slash != std::string::npos) n = n.substr(slash + 1);
  const std::string ext = SkeletonFile::kExtension;
  // The strict size test keeps a file name that is nothing but the extension, which would
  // otherwise leave an empty name.
  if (n.size() > ext.size() && n.compare(n.size() - ext.size(), ext.size(), ext) == 0) n.resize(n.size() - ext.size());
  return n;
}

// Reads the keys of one timeline; `read` fills the stride values of a key.
template <class F>
Animation::Timeline ReadKeys(const Reader& r, const Json& keys, const std::string& where, Animation::Property p,
                             int target, int stride, bool curves, F read) {
  // At least one key is required because ReadAnimation takes times.back() of every timeline it
  // gets.
  if (!keys.is_array() || keys.empty()) r.Fail(where, "expected a list of keys");
  Animation::Timeline tl;
  tl.property = p;
  tl.target = target;
  tl.stride = stride;
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string at = where + "[" + std::to_string(i) + "]";
    const Json& k = keys[i];
    if (!k.is_object()) r.Fail(at, "expected an object");
    if (!k.contains("time")) r.Fail(at, "missing \"time\"");
    float t = r.Number(k, at, "time", 0);
    if (t < 0) r.Fail(at + ".time", "must not be negative");
    // Equal times are refused too, so no two neighbouring keys are zero seconds apart.
    if (!tl.times.empty() && t <= tl.times.back()) r.Fail(at + ".time", "key times must increase");
    tl.times.push_back(t);
    // Values lie flat, so key i starts at i * stride: with stride 2, key 3 fills values 6 and 7.
    // The pointer handed to read holds only during that call, as the next resize may move the
    // storage.
    size_t base = tl.values.size();
    tl.values.resize(base + stride);
    read(k, at, tl.values.data() + base);
    Animation::Interp how = Animation::Interp::Linear;
    // These control points describe a straight line. Four numbers are stored for every key, curved
    // or not, so that the points of key i start at i * 4.
    float bz[4] = {0, 0, 1, 1};
    if (k.contains("curve")) {
      if (!curves) r.Fail(at + ".curve", "attachment keys are always stepped");
      const Json& c = k["curve"];
      if (c.is_string() && c == "linear") how = Animation::Interp::Linear;
      else if (c.is_string() && c == "stepped") how = Animation::Interp::Stepped;
      else if (c.is_array() && c.size() == 4) {
        how = Animation::Interp::Bezier;
        for (int q = 0; q < 4; ++q) {
          if (!c[q].is_number()) r.Fail(at + ".curve", "expected four numbers");
          bz[q] = c[q].get<float>();
        }
        // Keeping cx1 and cx2 in 0..1 stops the curve from running backwards in time. cy1 and cy2
        // are free, so a value may overshoot its keys.
        if (bz[0] < 0 || bz[0] > 1 || bz[2] < 0 || bz[2] > 1) r.Fail(at + ".curve", "cx1 and cx2 must lie in 0..1");
      } else {
        r.Fail(at + ".curve", "expected \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
      }
    }
    tl.interp.push_back(how);
    tl.bezier.insert(tl.bezier.end(), bz, bz + 4);
  }
  return tl;
}

// Needs the bones, slots and attachments of d already read and indexed, as timelines store indices
// in place of names. Along the way, last collects the latest key or event time, which becomes the
// duration if the file gives none.
void ReadAnimation(const Reader& r, const SkeletonData& d, const std::string& name, const Json& j, Animation& a) {
  std::string where = "animations." + name;
  r.Keys(j, where, {"duration", "bones", "slots", "events"});
  a.name = name;
  float last = 0;
  if (j.contains("bones")) {
    if (!j["bones"].is_object()) r.Fail(where + ".bones", "expected an object of bone names");
    for (auto it = j["bones"].begin(); it != j["bones"].end(); ++it) {
      std::string bw = where + ".bones." + it.key();
      int bone = d.FindBone(it.key());
      if (bone < 0) r.Fail(bw, "no bone named '" + it.key() + "'");
      r.Keys(it.value(), bw, {"rotate", "translate", "scale"});
      for (auto p = it.value().begin(); p != it.value().end(); ++p) {
        std::string pw = bw + "." + p.key();
        if (p.key() == "rotate") {
          a.timelines.push_back(ReadKeys(r, p.value(), pw, Animation::Property::Rotate, bone, 1, true,
                                         [&](const Json& k, const std::string& at, float* v) {
                                           r.Keys(k, at, {"time", "value", "curve"});
                                           v[0] = r.Number(k, at, "value", 0);
                                         }));
        } else {
          // Keys has already limited the names, so what is not "rotate" here is either "translate"
          // or "scale".
          bool scale = p.key() == "scale";
          a.timelines.push_back(ReadKeys(r, p.value(), pw, scale ? Animation::Property::Scale : Animation::Property::Translate,
                                         bone, 2, true, [&](const Json& k, const std::string& at, float* v) {
                                           r.Keys(k, at, {"time", "x", "y", "curve"});
                                           // An axis left out gets the neutral value, 1 for a
                                           // scale and 0 for a translation, so a key may state
                                           // just one axis.
                                           v[0] = r.Number(k, at, "x", scale ? 1.f : 0.f);
                                           v[1] = r.Number(k, at, "y", scale ? 1.f : 0.f);
                                         }));
        }
        // Key times increase, so the last key of a timeline is its latest.
        last = std::max(last, a.timelines.back().times.back());
      }
    }
  }
  if (j.contains("slots")) {
    if (!j["slots"].is_object()) r.Fail(where + ".slots", "expected an object of slot names");
    for (auto it = j["slots"].begin(); it != j["slots"].end(); ++it) {
      std::string sw = where + ".slots." + it.key();
      int slot = d.FindSlot(it.key());
      if (slot < 0) r.Fail(sw, "no slot named '" + it.key() + "'");
      r.Keys(it.value(), sw, {"color", "attachment"});
      for (auto p = it.value().begin(); p != it.value().end(); ++p) {
        std::string pw = sw + "." + p.key();
        if (p.key() == "color") {
          a.timelines.push_back(ReadKeys(r, p.value(), pw, Animation::Property::Color, slot, 4, true,
                                         [&](const Json& k, const std::string& at, float* v) {
                                           r.Keys(k, at, {"time", "color", "curve"});
                                           if (!k.contains("color")) r.Fail(at, "missing \"color\"");
                                           Color c = r.ColorValue(k["color"], at + ".color");
                                           v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
                                         }));
        } else {
          // Passing false for curves makes ReadKeys refuse any "curve", since an attachment index
          // cannot be blended.
          a.timelines.push_back(ReadKeys(r, p.value(), pw, Animation::Property::Attachment, slot, 1, false,
                                         [&](const Json& k, const std::string& at, float* v) {
                                           r.Keys(k, at, {"time", "name", "curve"});  // a curve is refused below, with the reason
                                           if (!k.contains("name")) r.Fail(at, "missing \"name\" (null hides)");
                                           if (k["name"].is_null()) {
                                             // -1 is the index for no attachment, the same as in
                                             // Skeleton::slotAttachments.
                                             v[0] = -1;
                                             return;
                                           }
                                           if (!k["name"].is_string()) r.Fail(at + ".name", "expected a string or null");
                                           int att = d.FindAttachment(k["name"].get<std::string>());
                                           if (att < 0) r.Fail(at + ".name", "no attachment named '" + k["name"].get<std::string>() + "'");
                                           // Timeline values are floats; an index survives the
                                           // conversion exactly up to 2^24.
                                           v[0] = static_cast<float>(att);
                                         }));
        }
        last = std::max(last, a.timelines.back().times.back());
      }
    }
  }
  const Json& events = r.List(j, where, "events");
  for (size_t i = 0; i < events.size(); ++i) {
    std::string at = where + ".events[" + std::to_string(i) + "]";
    const Json& k = events[i];
    r.Keys(k, at, {"name", "time", "int", "float", "string"});
    Animation::Event ev;
    ev.name = r.String(k, at, "name", true);
    if (ev.name.empty()) r.Fail(at + ".name", "an event needs a name");
    if (!k.contains("time")) r.Fail(at, "missing \"time\"");
    ev.time = r.Number(k, at, "time", 0);
    if (ev.time < 0) r.Fail(at + ".time", "must not be negative");
    // Unlike keys, events may share a time; they keep their order in the file.
    if (!a.events.empty() && ev.time < a.events.back().time) r.Fail(at + ".time", "events must be sorted by time");
    if (k.contains("int")) {
      if (!k["int"].is_number_integer()) r.Fail(at + ".int", "expected a whole number");
      ev.intValue = k["int"].get<int>();
    }
    ev.floatValue = r.Number(k, at, "float", 0);
    ev.stringValue = r.String(k, at, "string", false);
    last = std::max(last, ev.time);
    a.events.push_back(std::move(ev));
  }
  // With the last key at 1.2 and the last event at 1.5, a missing duration becomes 1.5. A stated
  // duration may be shorter than the last key, but not than the last event.
  a.duration = r.Number(j, where, "duration", last);
  if (a.duration < 0) r.Fail(where + ".duration", "must not be negative");
  // Events are sorted, so testing the last one covers them all.
  if (!a.events.empty() && a.events.back().time > a.duration)
    r.Fail(where + ".events", "an event lies after the animation's duration");
}

}  // namespace

// Keys runs first because the format and version lookups need an object. Since every problem
// throws, a caller gets either a complete skeleton or none.
std::shared_ptr<SkeletonData> SkeletonFile::Parse(const Json& j, const std::string& file) {
  Reader r(file);
  r.Keys(j, "", {"format", "version", "name", "bones", "slots", "attachments", "mix", "animations"});
  if (!j.contains("format") || j["format"] != "pello-skeleton") r.Fail("format", "expected \"pello-skeleton\"");
  if (!j.contains("version") || j["version"] != 1) r.Fail("version", "expected 1");
  auto d = std::make_shared<SkeletonData>();
  d->file = file;
  d->name = j.contains("name") ? r.String(j, "", "name", true) : DefaultName(file);

  const Json& bones = r.List(j, "", "bones");
  if (bones.empty()) r.Fail("bones", "a skeleton needs at least one bone");
  for (size_t i = 0; i < bones.size(); ++i) {
    std::string at = "bones[" + std::to_string(i) + "]";
    const Json& b = bones[i];
    r.Keys(b, at, {"name", "parent", "length", "x", "y", "rotation", "scaleX", "scaleY"});
    SkeletonData::Bone bone;
    bone.name = r.String(b, at, "name", true);
    // The new bone is not in the index yet, so a hit can only be an earlier bone of the same name.
    if (d->FindBone(bone.name) >= 0) r.Fail(at, "a second bone named '" + bone.name + "'");
    if (i == 0) {
      if (b.contains("parent")) r.Fail(at + ".parent", "the first bone is the root and has no parent");
    } else {
      std::string parent = r.String(b, at, "parent", true);
      // Only earlier bones are indexed, so a parent's index is lower than its child's: the third
      // bone may name bone 0 or 1, but not itself. Skeleton::UpdateWorld relies on this order, and
      // it also rules out cycles.
      bone.parent = d->FindBone(parent);
      if (bone.parent < 0) r.Fail(at + ".parent", "no earlier bone named '" + parent + "'");
    }
    bone.length = r.Number(b, at, "length", 0);
    bone.x = r.Number(b, at, "x", 0);
    bone.y = r.Number(b, at, "y", 0);
    bone.rotation = r.Number(b, at, "rotation", 0);
    bone.scaleX = r.Number(b, at, "scaleX", 1);
    bone.scaleY = r.Number(b, at, "scaleY", 1);
    d->bones.push_back(bone);
    // Lets the next bone find this one, both as a parent and as a duplicate.
    d->Index();
  }

  const Json& atts = r.List(j, "", "attachments");
  for (size_t i = 0; i < atts.size(); ++i) {
    std::string at = "attachments[" + std::to_string(i) + "]";
    const Json& a = atts[i];
    r.Keys(a, at, {"name", "sprite", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"});
    SkeletonData::Attachment att;
    att.name = r.String(a, at, "name", true);
    if (d->FindAttachment(att.name) >= 0) r.Fail(at, "a second attachment named '" + att.name + "'");
    att.sprite = r.String(a, at, "sprite", true);
    // Only the path is checked here. Whether the sprite can be loaded shows in
    // SkeletonAnimation::Initialize, which logs a warning if not.
    if (!Assets::IsSafePath(att.sprite)) r.Fail(at + ".sprite", "the path must stay inside the assets folder");
    att.x = r.Number(a, at, "x", 0);
    att.y = r.Number(a, at, "y", 0);
    att.rotation = r.Number(a, at, "rotation", 0);
    att.scaleX = r.Number(a, at, "scaleX", 1);
    att.scaleY = r.Number(a, at, "scaleY", 1);
    // Unlike the other numbers these have no usable default, so the 1 passed to Number below never
    // takes effect.
    if (!a.contains("width") || !a.contains("height")) r.Fail(at, "missing \"width\" or \"height\"");
    att.width = r.Number(a, at, "width", 1);
    att.height = r.Number(a, at, "height", 1);
    if (att.width <= 0 || att.height <= 0) r.Fail(at, "width and height must be positive");
    d->attachments.push_back(att);
    d->Index();
  }

  // Comes after bones and attachments because a slot refers to both by name.
  const Json& slots = r.List(j, "", "slots");
  for (size_t i = 0; i < slots.size(); ++i) {
    std::string at = "slots[" + std::to_string(i) + "]";
    const Json& s = slots[i];
    r.Keys(s, at, {"name", "bone", "attachment", "color", "order"});
    SkeletonData::Slot slot;
    slot.name = r.String(s, at, "name", true);
    if (d->FindSlot(slot.name) >= 0) r.Fail(at, "a second slot named '" + slot.name + "'");
    std::string bone = r.String(s, at, "bone", true);
    slot.bone = d->FindBone(bone);
    if (slot.bone < 0) r.Fail(at + ".bone", "no bone named '" + bone + "'");
    // An absent attachment and an explicit null mean the same: the slot keeps -1 and shows nothing
    // at rest.
    if (s.contains("attachment") && !s["attachment"].is_null()) {
      std::string an = r.String(s, at, "attachment", true);
      slot.attachment = d->FindAttachment(an);
      if (slot.attachment < 0) r.Fail(at + ".attachment", "no attachment named '" + an + "'");
    }
    if (s.contains("color")) slot.color = r.ColorValue(s["color"], at + ".color");
    // The default is the position in the list, so the third slot gets 2. Stated orders share that
    // scale: a first slot with order 5 ranks above it.
    slot.order = static_cast<int>(i);
    if (s.contains("order")) {
      if (!s["order"].is_number_integer()) r.Fail(at + ".order", "expected a whole number");
      slot.order = s["order"].get<int>();
    }
    d->slots.push_back(slot);
    d->Index();
  }

  if (j.contains("mix")) {
    const Json& m = j["mix"];
    r.Keys(m, "mix", {"default", "pairs"});
    d->defaultMix = r.Number(m, "mix", "default", 0);
    if (d->defaultMix < 0) r.Fail("mix.default", "must not be negative");
    const Json& pairs = r.List(m, "mix", "pairs");
    for (size_t i = 0; i < pairs.size(); ++i) {
      std::string at = "mix.pairs[" + std::to_string(i) + "]";
      r.Keys(pairs[i], at, {"from", "to", "duration"});
      // A pair works in one direction; the way back needs an entry of its own.
      std::string from = r.String(pairs[i], at, "from", true), to = r.String(pairs[i], at, "to", true);
      if (!pairs[i].contains("duration")) r.Fail(at, "missing \"duration\"");
      float dur = r.Number(pairs[i], at, "duration", 0);
      if (dur < 0) r.Fail(at + ".duration", "must not be negative");
      // A repeated pair overwrites the earlier one, so the last in the list counts.
      d->mixes[{from, to}] = dur;
    }
  }

  if (j.contains("animations")) {
    const Json& anims = j["animations"];
    if (!anims.is_object()) r.Fail("animations", "expected an object of animation names");
    for (auto it = anims.begin(); it != anims.end(); ++it) {
      // AnimationState::CurrentName returns "" for an empty or cleared track, so an animation of
      // that name could not be told apart from none.
      if (it.key().empty()) r.Fail("animations", "an animation needs a name");
      Animation a;
      ReadAnimation(r, *d, it.key(), it.value(), a);
      d->animations.push_back(std::move(a));
    }
  }
  // FindAnimation sees the animations only after this, and the mix check below depends on it.
  d->Index();
  for (auto& [pair, dur] : d->mixes)
    for (const std::string& n : {pair.first, pair.second})
      if (!d->FindAnimation(n)) r.Fail("mix.pairs", "no animation named '" + n + "'");
  return d;
}

// Turns the JSON parser's own exceptions into a LoadError that names the file. Parse is called
// outside the try block, so its errors, which already name the file and place, pass through
// unchanged.
std::shared_ptr<SkeletonData> SkeletonFile::ParseText(const std::string& text, const std::string& file) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const std::exception& e) {
    throw LoadError(file + ": not valid JSON: " + e.what());
  }
  return Parse(j, file);
}

namespace {
// The constant exists for its initialiser, which registers the loader during static
// initialisation, before any skeleton is asked for by path from main.
const bool kRegistered = [] {
  Assets::RegisterLoader<SkeletonData>({SkeletonFile::kExtension}, [](const std::filesystem::path& disk, const std::string& path) {
    std::ifstream in(disk);
    if (!in) throw LoadError(path + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    std::string file = path;
    // An asset path may come without the extension. Adding it makes messages name the file in
    // full, while DefaultName strips it again for the skeleton's name.
    if (file.find(SkeletonFile::kExtension) == std::string::npos) file += SkeletonFile::kExtension;
    return SkeletonFile::ParseText(ss.str(), file);
  });
  return true;
}();
}  // namespace

}  // namespace engine
