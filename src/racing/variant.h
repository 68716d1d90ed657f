#pragma once
// One game variant as the program sees it. Each variant gives its own entry
// (bike::BikeVariant(), car::CarVariant()), with the scenes its content
// builds; the program chooses among them by name and knows nothing else of
// either. The table of them is src/variants/.
//
//   const racing::Variant variants[] = {bike::BikeVariant(content::BikeContent())};
//   return program::Run(argc, argv, variants);

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "racing/replay/replay_session.h"

namespace racing {

// The command-line choices that reach game code.
struct VariantOptions {
  bool headless = false;
  std::string mode;  // race mode of the next race; empty keeps the stored one
  bool bot = false;  // the autopilot plays
};

// A section of the run report; see program/report.h for the naming rule
// (a leading '+' merges the fields into the top level).
struct ReportSection {
  std::string name;
  std::function<nlohmann::json()> build;
};

// What a variant's content layer gives it: the scenes and resources, and the
// work that may start before the window (both may be empty).
struct VariantContent {
  std::function<void()> prepareEarly;
  std::function<void()> registerScenes;
};

struct Variant {
  std::string name;  // "bike", "car": the value of --variant and of the data folder
  // Work the first screen needs that may run on another thread while the
  // window opens (the title's music). Runs before the window; may be empty.
  std::function<void()> prepareEarly;
  // Registers scenes, resources and start-up objects and applies the options.
  // Returns the build index of the first scene, or a negative exit code.
  std::function<int(const VariantOptions&)> setUp;
  // The variant's sections of the run report.
  std::function<std::vector<ReportSection>()> reportSections;
  // What recording and playing back its races needs of it (may be empty).
  std::function<replay::RaceHooks()> replayHooks;
};

}  // namespace racing
