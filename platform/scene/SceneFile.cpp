/*
 * Reads scene and template JSON into a Template of prototype objects and handles the settings that
 * come with a scene. Parse works in two passes: ReadNode builds the object tree recursively and
 * queues component fields, which are filled in once the tree is complete. A nested template is
 * fetched through Assets, whose registered loader leads back to Read, so the depth count and the
 * list of open files span nested reads. Read counts each LoadError, and the loader turns it into a
 * log entry and a null result.
 */
#include "platform/scene/SceneFile.h"

#include <map>

#include "platform/asset/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

// A static inside the function exists by its first use, so handlers can be registered even during
// static initialization.
std::map<std::string, SceneFile::SettingsHandler>& Handlers() {
  static std::map<std::string, SceneFile::SettingsHandler> h;
  return h;
}

// Field values of one component, waiting for the second pass. The location is stored because
// ctx.where has moved on by then and an error must still name the right object.
struct PendingFields {
  Component* component;
  const ComponentType* type;
  Json fields;
  std::string where;
};

class FileContext : public ReadContext {
 public:
  explicit FileContext(Template& t) : t_(t) {}
  Object* FindObject(const std::string& path) override { return t_.Find(path); }

 private:
  Template& t_;
};

const std::vector<std::string> kNodeKeys = {"name", "tag", "layer", "active", "position", "scale",
                                            "rotation", "components", "children", "template", "overrides"};

void ReadTransform(const Json& node, Object* o, FileContext& ctx) {
  if (node.contains("position")) {
    Vec3 p;
    FieldTraits<Vec3>::Read(node["position"], p, ctx);
    o->SetLocalPosition(p);
  }
  if (node.contains("scale")) {
    const Json& s = node["scale"];
    if (s.is_number()) {
      o->SetLocalScale(s.get<float>());
    } else {
      Vec3 v;
      FieldTraits<Vec3>::Read(s, v, ctx);
      // Two numbers scale x and y only: [2, 3] becomes (2, 3, 1), so z is left unscaled.
      if (s.size() == 2) v.z = 1;
      o->SetLocalScale(v);
    }
  }
  if (node.contains("rotation")) {
    if (!node["rotation"].is_number()) ctx.Fail("rotation: expected degrees");
    o->SetLocalRotation(node["rotation"].get<float>());
  }
}

// Counts failed reads, not causes: a scene that fails over a broken template adds one of its own.
// A headless run that otherwise succeeded exits with code 1 when this is above zero.
int g_loadErrors = 0;
int g_depth = 0;  // objects being read, across templates read from inside a scene
// The files being read, outermost first: a template that names one of them
// would contain itself.
std::vector<std::string> g_reading;

// The destructor also runs when a read throws, so a failed file does not linger in g_reading and
// make a later load look circular.
struct ReadingGuard {
  explicit ReadingGuard(const std::string& path) { g_reading.push_back(path); }
  ~ReadingGuard() { g_reading.pop_back(); }
};

// "Picture:engine::SpriteRenderer" -> {"Picture", "engine::SpriteRenderer"};
// a bare type ("Marbles::Marble") names a component of the object itself.
std::pair<std::string, std::string> SplitOverrideKey(const std::string& key) {
  for (size_t i = 0; i < key.size(); ++i) {
    // A separator is a colon with no colon on either side. In "Picture:engine::SpriteRenderer"
    // that is index 7; in "Marbles::Marble" the colons at 7 and 8 rule each other out, so the
    // whole key is the type.
    bool single = key[i] == ':' && (i + 1 == key.size() || key[i + 1] != ':') && (i == 0 || key[i - 1] != ':');
    if (single) return {key.substr(0, i), key.substr(i + 1)};
  }
  return {"", key};
}

struct DepthGuard {
  DepthGuard() { ++g_depth; }
  ~DepthGuard() { --g_depth; }
};

// Builds one node and then its children, adding objects to t and field values to pending. The code
// after each ctx.Fail relies on that call not returning. A node's steps run in a fixed order:
// object, transform, components, overrides, children.
Object* ReadNode(const Json& node, Object* parent, Template& t, FileContext& ctx, std::vector<PendingFields>& pending) {
  DepthGuard depth;
  if (g_depth > SceneFile::kMaxDepth)
    ctx.Fail("objects nest deeper than " + std::to_string(SceneFile::kMaxDepth) + " levels");
  if (!node.is_object()) ctx.Fail("expected an object");
  std::string name = node.value("name", std::string("Object"));
  if (node.contains("name") && !node["name"].is_string()) ctx.Fail("name: expected a string");
  std::string path = parent ? parent->Path() + "/" + name : name;
  ctx.where = path;
  for (auto it = node.begin(); it != node.end(); ++it)
    if (std::find(kNodeKeys.begin(), kNodeKeys.end(), it.key()) == kNodeKeys.end())
      ctx.Fail("unknown key '" + it.key() + "'");

  Object* o = nullptr;
  if (node.contains("template")) {
    if (!node["template"].is_string()) ctx.Fail("template: expected an asset path");
    std::string tp = node["template"].get<std::string>();
    if (tp == t.path) ctx.Fail("a template cannot contain itself");
    // Catches longer loops: if a.json uses b.json and b.json names a.json, the list holds both and
    // the message reads "a.json -> b.json -> a.json". Without this check the two would go on
    // loading each other.
    if (std::find(g_reading.begin(), g_reading.end(), tp) != g_reading.end()) {
      std::string chain;
      for (const std::string& r : g_reading) chain += r + " -> ";
      ctx.Fail("templates contain each other: " + chain + tp);
    }
    auto tmpl = Assets::Load<Template>(tp);
    if (!tmpl || !tmpl->Root()) ctx.Fail("missing or broken template '" + tp + "'");
    // The node works on a clone, so its name, transform and overrides leave the loaded template as
    // its file has it for other users.
    o = World::CloneDetached({tmpl->Root()}, t.nodes).front();
    if (node.contains("name")) o->name = name;  // else the template's own name
    path = parent ? parent->Path() + "/" + o->name : o->name;
    ctx.where = path;
  } else {
    auto owned = std::make_unique<Object>(name);
    o = owned.get();
    o->MakePrototype();
    t.nodes.push_back(std::move(owned));
  }
  if (parent) o->SetParent(parent, false);
  else t.roots.push_back(o);

  if (node.contains("tag")) {
    if (!node["tag"].is_string()) ctx.Fail("tag: expected a string");
    o->tag = node["tag"].get<std::string>();
  }
  if (node.contains("layer")) {
    if (!node["layer"].is_number_integer()) ctx.Fail("layer: expected a whole number");
    o->layer = node["layer"].get<int>();
  }
  if (node.contains("active")) {
    if (!node["active"].is_boolean()) ctx.Fail("active: expected true or false");
    o->SetActive(node["active"].get<bool>());
  }
  // Keys missing from the node are not touched, so a cloned template keeps its own position, scale
  // or rotation unless the node gives one.
  ReadTransform(node, o, ctx);

  if (node.contains("components")) {
    if (!node["components"].is_array()) ctx.Fail("components: expected a list");
    for (const Json& c : node["components"]) {
      ctx.where = path;
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) ctx.Fail("a component needs a \"type\"");
      std::string typeName = c["type"].get<std::string>();
      const ComponentType* type = ComponentRegistry::Find(typeName);
      if (!type) ctx.Fail("unknown component '" + typeName + "'");
      // The component is attached now but its fields wait, so it is already there when another
      // component's fields are read.
      Component* comp = o->AddComponent(type->create());
      if (c.contains("enabled")) {
        if (!c["enabled"].is_boolean()) ctx.Fail(typeName + ".enabled: expected true or false");
        comp->SetEnabled(c["enabled"].get<bool>());
      }
      pending.push_back({comp, type, c, path + ": " + typeName});
    }
  }
  if (node.contains("overrides")) {
    const Json& ov = node["overrides"];
    if (!ov.is_object()) ctx.Fail("overrides: expected an object");
    // Keyed by component type, of the object itself or of a descendant
    // ("Picture:engine::SpriteRenderer"); everything not named stays as the template has it.
    for (auto it = ov.begin(); it != ov.end(); ++it) {
      auto [childPath, typeName] = SplitOverrideKey(it.key());
      // The node's own children are not read yet, so the path can only reach objects that came
      // with the template.
      Object* on = childPath.empty() ? o : o->Find(childPath);
      if (!on) ctx.Fail("overrides: no object '" + childPath + "' in the template");
      Component* target = nullptr;
      for (auto& c : on->Components())
        if (c->TypeName() == typeName) target = c.get();
      if (!target) ctx.Fail("overrides: no component '" + it.key() + "' on the template");
      std::string where = childPath.empty() ? path : path + "/" + childPath;
      // Queued after the components listed on this node, so if both set a field of the same
      // component, the override is applied later and wins.
      pending.push_back({target, ComponentRegistry::Find(typeName), it.value(), where + ": " + typeName});
    }
  }
  if (node.contains("children")) {
    if (!node["children"].is_array()) ctx.Fail("children: expected a list");
    for (const Json& ch : node["children"]) ReadNode(ch, o, t, ctx, pending);
  }
  return o;
}

}  // namespace

std::shared_ptr<Template> SceneFile::Parse(const std::string& text, const std::string& assetPath) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const std::exception& e) {
    throw LoadError(assetPath + ": not valid JSON: " + e.what());
  }
  auto t = std::make_shared<Template>();
  // Set before any node is read, because ReadNode compares nested template paths with it.
  t->path = assetPath;
  ReadingGuard reading(assetPath);
  FileContext ctx(*t);
  ctx.file = assetPath;
  if (!j.is_object()) ctx.Fail("expected an object with \"objects\"");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "objects" && it.key() != "settings") ctx.Fail("unknown key '" + it.key() + "'");
  if (!j.contains("objects") || !j["objects"].is_array()) ctx.Fail("expected a list \"objects\"");
  std::vector<PendingFields> pending;
  for (const Json& node : j["objects"]) ReadNode(node, nullptr, *t, ctx, pending);
  // Field values last, so that references can point anywhere in the file.
  for (auto& p : pending) {
    ctx.where = p.where;
    // The two named keys were dealt with in ReadNode and are passed along because they are not
    // fields of the component.
    ReadFields(p.type->fields, p.component, p.fields, ctx, {"type", "enabled"});
  }
  if (j.contains("settings")) {
    ctx.where = "settings";
    if (!j["settings"].is_object()) ctx.Fail("expected an object");
    for (auto it = j["settings"].begin(); it != j["settings"].end(); ++it) {
      auto h = Handlers().find(it.key());
      if (h == Handlers().end()) ctx.Fail("unknown setting '" + it.key() + "'");
      try {
        // The flag is false while a file is parsed and true in ApplySettings. An exception from
        // the handler becomes a load error that names the setting, so bad settings fail the file
        // rather than the later scene start.
        h->second(it.value(), false);
      } catch (const std::exception& e) {
        ctx.Fail(it.key() + ": " + e.what());
      }
    }
    t->settings = j["settings"];
  }
  return t;
}

std::shared_ptr<Template> SceneFile::Read(const std::string& assetPath) {
  try {
    auto text = Assets::ReadText(assetPath);
    if (!text) throw LoadError(assetPath + ": file not found");
    return Parse(*text, assetPath);
  } catch (const LoadError&) {
    // Counted here and not in Parse, so text handed straight to Parse does not affect LoadErrors.
    ++g_loadErrors;
    throw;
  }
}

// Registering a key again replaces its earlier handler.
void SceneFile::RegisterSettings(const std::string& key, SettingsHandler handler) { Handlers()[key] = std::move(handler); }

void SceneFile::ApplySettings(const Json& settings) {
  // Every handler hears every scene, so a scene without a key gets the defaults.
  for (auto& [key, h] : Handlers()) {
    try {
      // A missing key is passed as a null value. Exceptions are caught per handler, so one bad
      // setting is logged and the remaining handlers still run.
      h(settings.contains(key) ? settings[key] : Json(), true);
    } catch (const std::exception& e) {
      Log::Error("Scene setting " + key + ": " + e.what());
    }
  }
}

void SceneFile::RegisterLoader() {
  Assets::RegisterLoader<Template>({".json"}, [](const std::filesystem::path&, const std::string& path) {
    try {
      return Read(path);
    } catch (const LoadError& e) {
      Log::Error(e.what());
      // The null result is what ReadNode tests for, so a broken nested template also fails the
      // file that uses it.
      return std::shared_ptr<Template>();
    }
  });
}

int SceneFile::LoadErrors() { return g_loadErrors; }

}  // namespace engine
