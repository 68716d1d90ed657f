// The display screens' steps, shared by both variants: each row steps to its
// next choice and wraps round; a value that is not a choice (a size the
// display lost, a cap from an older build) steps to the first; the captions.

#include "racing/display_steps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using racing::DisplayRow;
using racing::DisplaySettings;

const std::vector<platform::Resolution> kSizes = {{1920, 1080}, {1600, 900}, {1280, 720}};

std::string StepAndName(DisplaySettings d, DisplayRow row) {
  racing::StepDisplayRow(d, row, kSizes);
  return racing::DisplayRowCaption(d, row);
}

TEST(DisplaySteps, EachRowStepsToItsNextChoiceAndWrapsRound) {
  DisplaySettings d;
  struct Case {
    DisplayRow row;
    void (*set)(DisplaySettings&);
    const char* next;
  } cases[] = {
      {DisplayRow::WindowMode, [](DisplaySettings&) {}, "FULLSCREEN"},
      {DisplayRow::WindowMode,
       [](DisplaySettings& s) { s.windowMode = racing::WindowMode::Borderless; }, "WINDOWED"},
      {DisplayRow::Resolution, [](DisplaySettings&) {}, "1920 x 1080"},  // 1280x720 is last
      {DisplayRow::Resolution,
       [](DisplaySettings& s) {
         s.width = 1920;
         s.height = 1080;
       },
       "1600 x 900"},
      {DisplayRow::Resolution,
       [](DisplaySettings& s) {
         s.width = 1024;
         s.height = 768;
       },
       "1920 x 1080"},
      {DisplayRow::Vsync, [](DisplaySettings&) {}, "OFF"},
      {DisplayRow::FrameCap, [](DisplaySettings&) {}, "120 FPS"},
      {DisplayRow::FrameCap, [](DisplaySettings& s) { s.frameCap = 144; }, "UNCAPPED"},
      {DisplayRow::FrameCap, [](DisplaySettings& s) { s.frameCap = 0; }, "30 FPS"},
      {DisplayRow::FrameCap, [](DisplaySettings& s) { s.frameCap = 75; }, "30 FPS"},
      {DisplayRow::RenderScale, [](DisplaySettings&) {}, "90 %"},
      {DisplayRow::RenderScale, [](DisplaySettings& s) { s.renderScalePercent = 50; }, "100 %"},
      {DisplayRow::UiScale, [](DisplaySettings&) {}, "125 %"},
      {DisplayRow::UiScale, [](DisplaySettings& s) { s.uiScalePercent = 90; }, "100 %"},
      {DisplayRow::ColourBlind, [](DisplaySettings&) {}, "ON"},
      {DisplayRow::SoundCues, [](DisplaySettings& s) { s.soundCues = true; }, "OFF"},
      {DisplayRow::TouchControls, [](DisplaySettings&) {}, "110 %"},
      {DisplayRow::TouchControls, [](DisplaySettings& s) { s.touchControlsPercent = 90; }, "100 %"},
      // A size from a build that allowed more steps back into the list.
      {DisplayRow::TouchControls, [](DisplaySettings& s) { s.touchControlsPercent = 150; },
       "100 %"},
  };
  int i = 0;
  for (const Case& c : cases) {
    DisplaySettings s = d;
    c.set(s);
    EXPECT_EQ(StepAndName(s, c.row), c.next) << "case " << i++;
  }
}

TEST(DisplaySteps, OnlyTheRowsButtonsStepAnything) {
  for (const racing::DisplayRowName& r : racing::kDisplayRows)
    EXPECT_EQ(racing::DisplayRowOf(r.button), r.row) << r.button;
  EXPECT_FALSE(racing::DisplayRowOf("btnClose"));
  EXPECT_FALSE(racing::DisplayRowOf(""));
  // Without a display the common sizes stand in, so the row still steps.
  EXPECT_FALSE(racing::DisplaySizes().empty());
}

}  // namespace
