#pragma once
// The automation dump: loaded scenes, the active scene, the object tree with
// components and their fields, recent log lines, and sections other modules
// add (canvas state, current profile, save data).
#include <functional>
#include <string>

#include "platform/core/Field.h"

namespace engine {

class Dump {
 public:
  static void AddSection(const std::string& name, std::function<Json()> make);
  static Json Make();
  static bool Write(const std::string& file);
};

}  // namespace engine
