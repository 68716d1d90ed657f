#include "program/report.h"

#include <vector>

namespace program {

namespace {
std::vector<std::pair<std::string, std::function<nlohmann::json()>>>& Sections() {
  static std::vector<std::pair<std::string, std::function<nlohmann::json()>>> s;
  return s;
}
}  // namespace

void AddReportSection(const std::string& name, std::function<nlohmann::json()> section) {
  for (auto& [n, f] : Sections())
    if (n == name) {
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
  for (auto& [name, f] : Sections()) {
    nlohmann::json v = f();
    if (v.is_null()) continue;
    if (!name.empty() && name[0] == '+' && v.is_object())
      out.update(v);
    else
      out[name] = std::move(v);
  }
  return out;
}

}  // namespace program
