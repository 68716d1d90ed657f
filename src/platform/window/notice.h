#pragma once
// A short line over the game, at the bottom of the window, for what the
// window itself did (a screenshot saved, and where): the game's own screens
// know nothing of it. Shown for a few seconds of real time, across scene
// loads; a new notice replaces the one up.

#include <string>

namespace platform {

void ShowWindowNotice(const std::string& text, double seconds = 4.0);
// The notice up now, or empty. For tests.
std::string WindowNoticeText();

}  // namespace platform
