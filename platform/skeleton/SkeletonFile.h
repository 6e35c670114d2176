#pragma once
// Reads skeleton files (*.skel.json) into SkeletonData and registers the
// asset loader. Every problem is a LoadError naming the file and the place.
#include <memory>
#include <string>

#include "platform/core/Field.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {

class SkeletonFile {
 public:
  static constexpr const char* kExtension = ".skel.json";
  // `file` is the asset path, used in messages and for the default name.
  static std::shared_ptr<SkeletonData> Parse(const Json& j, const std::string& file);
  static std::shared_ptr<SkeletonData> ParseText(const std::string& text, const std::string& file);
};

}  // namespace engine
