#pragma once
// The run report: one JSON object, printed as the last line of standard output
// at exit (and at "report" lines of a script). Subsystems add their sections.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace program {

// A section is left out while its function returns null. A name that starts
// with '+' only identifies the section: its fields merge into the top level.
void AddReportSection(const std::string& name, std::function<nlohmann::json()> section);
void ClearReportSections();
nlohmann::json BuildReport();
// One section as it stands now (null when there is none by that name).
nlohmann::json BuildReportSection(const std::string& name);
// {"memory": {...}}: the process's memory by owner now, in MiB.
nlohmann::json BuildMemoryReport();

}  // namespace program
