#include "tests/support/Scenario.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/TempFolder.h"

namespace testing_support {

namespace {
// The scene a run starts in, from "--scene NAME" given as one option or two; "" for none.
std::string StartScene(const std::vector<std::string>& options) {
  for (size_t i = 0; i < options.size(); ++i) {
    if (options[i] == "--scene" && i + 1 < options.size()) return options[i + 1];
    if (options[i].rfind("--scene ", 0) == 0) return options[i].substr(8);
  }
  return "";
}
}  // namespace

bool IsSampleScene(const std::string& scene) {
  return !scene.empty() &&
         std::filesystem::exists(std::filesystem::path(PELLO_SAMPLES_DIR) / "scenes" / (scene + ".json"));
}

ScenarioResult RunScenario(const std::string& name, const std::string& script,
                           const std::vector<std::string>& options, bool freshFolder) {
  namespace fs = std::filesystem;
  ScenarioResult r;
  // gone when the test ends, unless it failed
  const fs::path dir =
      FolderForThisTest(fs::temp_directory_path() / ("pello-scenario-" + name + "-" + std::to_string(::getpid())), freshFolder);
  fs::create_directories(dir / "data");
  r.dir = dir.string();
  std::string text = std::regex_replace(script, std::regex("\\{dir\\}"), r.dir);
  bool dumps = text.find("dump") != std::string::npos;
  if (!dumps) text += "\ndump " + (dir / "final.json").string() + "\n";
  std::ofstream(dir / "script.pello") << text;
  // PELLO_EXE in the environment runs another build of the game (an older one, to see a test fail);
  // a sample scene runs in the samples' build.
  const char* exe = std::getenv("PELLO_EXE");
  std::string game = IsSampleScene(StartScene(options)) ? PELLO_SAMPLES_EXE : exe && *exe ? exe : PELLO_EXE;
  std::string cmd = game + " --headless --seed 7 --data-dir " + (dir / "data").string();
  for (auto& o : options) cmd += " " + o;
  cmd += " --script " + (dir / "script.pello").string() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  size_t n;
  while (p && (n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
  int status = p ? pclose(p) : -1;
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // the last dump path in the script
  std::smatch m;
  std::string last;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    if (std::regex_search(line, m, std::regex("^\\s*dump\\s+(\\S+)"))) last = m[1];
  std::ifstream in(last);
  if (in) {
    try {
      in >> r.dump;
    } catch (...) {
    }
  }
  return r;
}

}  // namespace testing_support
