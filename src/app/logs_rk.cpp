/*
 * Appends to two in-memory texts: LogsRk draws its whole text in each GUI pass, while Log copies
 * its buffer into a scene text element after each line.
 */
#include "app/logs_rk.h"

#include "platform/app/application.h"
#include "platform/ui/text.h"

namespace app {

platform::GuiRect& LogsRk::rect() {
  static platform::GuiRect r{0, 0, static_cast<float>(platform::Application::screenWidth()),
                             static_cast<float>(platform::Application::screenHeight())};
  return r;
}

void LogsRk::Log(const std::string& str) {
  logstr += str;
  logstr += "\r\n";
}

void LogsRk::OnGui() {
  platform::Gui::Label(rect(), logstr);
}

void Log::OnCreated() {
  sb.clear();
  instance_ = this;
}

void Log::BugLog(const std::string& str) {
  Log* log = instance_.get();
  // Lines sent while no Log component exists are dropped, not queued.
  if (!log) return;
  log->sb += "\n";
  log->sb += str;
  if (log->text) log->text->text = log->sb;
}

}  // namespace app
