/*
 * Keeps a list of named functions and builds the run report by calling them at the moment it is
 * asked for, so the values are current and not those of registration. The memory report stands
 * apart from that list and takes its own census.
 */
#include "program/report.h"

#include <cmath>
#include <vector>

#include "platform/diag/memory_census.h"

namespace program {

namespace {
// A vector keeps the order of adding, which decides who wins when merged fields share a key: the
// later section.
std::vector<std::pair<std::string, std::function<nlohmann::json()>>>& Sections() {
  static std::vector<std::pair<std::string, std::function<nlohmann::json()>>> s;
  return s;
}
}  // namespace

void AddReportSection(const std::string& name, std::function<nlohmann::json()> section) {
  for (auto& [n, f] : Sections())
    if (n == name) {
      // A known name gets the new function in its old place, so adding a section twice does not
      // double it.
      f = std::move(section);
      return;
    }
  Sections().emplace_back(name, std::move(section));
}

void ClearReportSections() {
  Sections().clear();
}

nlohmann::json BuildReport() {
  nlohmann::json out = nlohmann::json::object();
  // The loop walks the live list, so a section function must not add or clear sections.
  for (auto& [name, f] : Sections()) {
    nlohmann::json v = f();
    if (v.is_null()) continue;
    // A section "+x" returning {"a": 1} puts a at the top level; a value that is no object goes
    // under "+x" itself.
    if (!name.empty() && name[0] == '+' && v.is_object())
      out.update(v);
    else
      out[name] = std::move(v);
  }
  return out;
}

nlohmann::json BuildReportSection(const std::string& name) {
  for (auto& [n, f] : Sections())
    if (n == name) return f();
  return nullptr;
}

nlohmann::json BuildMemoryReport() {
  const platform::MemoryCensus c = platform::TakeMemoryCensus();
  // Rounds to two decimals: 3.14159 becomes 3.14. The counts at the end are passed as they are.
  const auto mib = [](double v) { return std::round(v * 100) / 100; };
  return {{"memory",
           {{"anonymous", mib(c.anonymous())},
            {"heap", mib(c.heap)},
            {"unnamed", mib(c.unnamed)},
            {"llvm", mib(c.llvm)},
            {"glLibraries", mib(c.glLibraries)},
            {"otherLibraries", mib(c.otherLibraries)},
            {"mallocInUse", mib(c.mallocInUse)},
            {"mallocFree", mib(c.mallocFree)},
            {"meshesHere", mib(c.meshesHere)},
            {"meshesInDriver", mib(c.meshesInDriver)},
            {"texturesHere", mib(c.texturesHere)},
            {"texturesInDriver", mib(c.texturesInDriver)},
            {"clipsHere", mib(c.clipsHere)},
            {"clipsInDevice", mib(c.clipsInDevice)},
            {"meshes", c.meshes},
            {"textures", c.textures},
            {"clips", c.clips}}}};
}

}  // namespace program
