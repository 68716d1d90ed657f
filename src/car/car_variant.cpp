#include "car/car_variant.h"

#include "car/race/autopilot.h"
#include "car/race/race_context.h"
#include "car/race/race_program.h"
#include "platform/log/log.h"

namespace car {

namespace {

int SetUp(const racing::VariantContent& content, const racing::VariantOptions& o) {
  if (content.registerScenes) content.registerScenes();
  if (!o.mode.empty()) {
    const auto mode = ParseRaceMode(o.mode);
    if (!mode) {
      platform::LogError("The car has no race mode \"" + o.mode + "\"");
      return -2;
    }
    CarRace().mode = *mode;
  }
  EnableAutopilot(o.bot);
  // Until the menus lead to a race, the autopilot starts in the first map's.
  return o.bot ? kFirstRaceScene + CarRace().mapId : 0;
}

}  // namespace

racing::Variant CarVariant(racing::VariantContent content) {
  racing::Variant v;
  v.name = "car";
  v.prepareEarly = content.prepareEarly;
  v.setUp = [content](const racing::VariantOptions& o) { return SetUp(content, o); };
  v.reportSections = [] {
    return std::vector<racing::ReportSection>{{"race", [] { return RaceReport(); }}};
  };
  return v;
}

}  // namespace car
