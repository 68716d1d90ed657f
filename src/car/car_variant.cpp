#include "car/car_variant.h"

#include "car/car_replay.h"
#include "car/catalogue/car_report.h"
#include "car/catalogue/enums.h"
#include "car/catalogue/game_context.h"
#include "car/race/autopilot.h"
#include "car/race/race_program.h"
#include "car/screens/screens_autopilot.h"
#include "car/screens/screens_report.h"
#include "platform/log/log.h"

namespace car {

namespace {

int SetUp(const racing::VariantContent& content, const racing::VariantOptions& o) {
  if (!o.mode.empty()) {
    const auto mode = ParseModeType(o.mode);
    if (!mode) {
      platform::LogError("The car has no race mode \"" + o.mode + "\" (One, Two, Timer, No)");
      return -2;
    }
    GameContext::startMode = *mode;
  }
  EnableAutopilot(o.bot);
  CarAutopilot::crashAfter = o.bot ? 45.0f : 0.0f;
  ScreensAutopilot::enabled = o.bot;
  // Every scene of the car brings the start-up object; the first one made
  // lives for the run, so a run that starts on a race scene is set up too.
  if (content.registerScenes) content.registerScenes();
  return SceneNames::kStartIndex;
}

}  // namespace

racing::Variant CarVariant(racing::VariantContent content) {
  auto setUp = [content](const racing::VariantOptions& o) { return SetUp(content, o); };
  auto sections = [] {
    return std::vector<racing::ReportSection>{{"car", [] { return CarReport(); }},
                                              {"race", [] { return RaceReport(); }},
                                              {"+screens", [] { return ScreensReport(); }}};
  };
  return racing::Variant{.name = "car",
                         .prepareEarly = content.prepareEarly,
                         .setUp = setUp,
                         .reportSections = sections,
                         .replayHooks = CarReplayHooks};
}

}  // namespace car
