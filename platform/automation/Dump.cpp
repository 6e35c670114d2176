/*
 * Builds a JSON picture of the running game and writes it to a file. Make gathers the clock,
 * scenes and routine count, walks the object tree from the world's roots through DumpObject, then
 * calls the section makers registered with AddSection. An exception from a component's fields or a
 * section becomes a text in its place, so the rest of the dump survives.
 */
#include "platform/automation/Dump.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/routine/Routine.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace engine {
namespace {
// Built on first use, so a section can be added from another file's static initialiser. Adding a
// name again replaces its maker.
std::map<std::string, std::function<Json()>>& Sections() {
  static std::map<std::string, std::function<Json()>> s;
  return s;
}

Json DumpObject(const Object* o, WriteContext& ctx) {
  Json j;
  j["name"] = o->name;
  if (!o->tag.empty()) j["tag"] = o->tag;
  j["active"] = o->ActiveSelf();
  j["activeInHierarchy"] = o->ActiveInHierarchy();
  Vec3 p = o->Position();
  j["position"] = {p.x, p.y, p.z};
  Vec2 s = o->LossyScale();
  j["scale"] = {s.x, s.y};
  j["rotation"] = o->Rotation();
  Json comps = Json::array();
  for (auto& c : o->Components()) {
    Json cj;
    cj["type"] = c->TypeName();
    cj["enabled"] = c->Enabled();
    // typeid on the dereferenced pointer gives the concrete class. A component whose class is not
    // registered still shows its type and enabled state, without fields.
    if (const ComponentType* t = ComponentRegistry::Find(typeid(*c))) {
      try {
        cj["fields"] = WriteFields(t->fields, c.get(), ctx);
      } catch (const std::exception& e) {
        cj["fields"] = std::string("unreadable: ") + e.what();
      }
    }
    comps.push_back(cj);
  }
  j["components"] = comps;
  Json kids = Json::array();
  for (const Object* ch : o->Children()) kids.push_back(DumpObject(ch, ctx));
  j["children"] = kids;
  return j;
}
}  // namespace

void Dump::AddSection(const std::string& name, std::function<Json()> make) { Sections()[name] = std::move(make); }

Json Dump::Make() {
  Json d;
  d["frame"] = Time::FrameCount();
  d["time"] = Time::TimeSinceStart();
  d["realTime"] = Time::RealTime();
  d["timeScale"] = Time::TimeScale();
  d["activeScene"] = SceneManager::ActiveSceneName();
  Json scenes = Json::array();
  for (auto& s : SceneManager::LoadedScenes()) scenes.push_back(s.name);
  d["scenes"] = scenes;
  d["routines"] = Routines::Count();
  WriteContext ctx;
  Json objects = Json::array();
  for (Object* r : World::Get().Roots()) objects.push_back(DumpObject(r, ctx));
  d["objects"] = objects;
  for (auto& [name, make] : Sections()) {
    try {
      // Sections share the top level with the built-in keys, so one named "frame" would replace
      // the frame count.
      d[name] = make();
    } catch (const std::exception& e) {
      d[name] = std::string("unavailable: ") + e.what();
    }
  }
  // Taken last, so lines logged while the sections were made are included.
  d["log"] = Log::Recent(200);
  return d;
}

bool Dump::Write(const std::string& file) {
  std::error_code ec;
  std::filesystem::path p(file);
  // The error code is not looked at here: if the folder is missing, opening the file below fails
  // and reports it.
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  std::ofstream out(file);
  if (!out) {
    Log::Error("Could not write the dump " + file);
    return false;
  }
  out << Make().dump(1) << "\n";
  // Closing flushes the buffer, so a write error such as a full disk shows before the check.
  out.close();
  if (out.fail()) {
    Log::Error("Could not write the dump " + file);
    return false;
  }
  return true;
}

}  // namespace engine
