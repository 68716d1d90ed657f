#include "bike/bike_variant.h"

#include "bike/bike_replay.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/race/play_game_manager_rk.h"
#include "bike/race/race_program.h"
#include "bike/screens/screens_report.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace bike {

namespace {

int SetUp(const racing::VariantContent& content, const racing::VariantOptions& o) {
  // A run loads its catalogue from its own data folder, and its first race has
  // its own countdown, whatever ran before it in this process.
  GameContextRk::Reset();
  PlayGameManagerRk::isGameStarted = false;
  if (content.registerScenes) content.registerScenes();
  // The title scene starts the variant up (package id, purchase and reward
  // handler, catalogue). A run that starts elsewhere (--start-scene 2) does the
  // same first, so that purchases and rewarded adverts are granted there too.
  platform::GameObject::Create("GameContextInit")->AddComponent<GameContextInitRk>();
  if (!o.mode.empty()) {
    const auto mode = ParseRaceMode(o.mode);
    if (!mode) {
      platform::LogError("The bike has no race mode \"" + o.mode + "\"");
      return -2;
    }
    SetRaceMode(*mode);
  }
  EnableAutopilot(o.bot);
  return 0;
}

}  // namespace

racing::Variant BikeVariant(racing::VariantContent content) {
  racing::Variant v;
  v.name = "bike";
  v.prepareEarly = content.prepareEarly;
  v.setUp = [content](const racing::VariantOptions& o) { return SetUp(content, o); };
  v.replayHooks = BikeReplayHooks;
  v.reportSections = [] {
    return std::vector<racing::ReportSection>{
        {"race", [] { return RaceReport(); }},
        {"+screens", [] { return ScreensReport(); }},
    };
  };
  return v;
}

}  // namespace bike
