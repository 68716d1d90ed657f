#pragma once
// Two on-screen logs for development builds.
//
// LogsRk: a static text that the gateway, the advert scheduler and the consent
// component append to; a LogsRk component in the scene draws it full-screen in
// the immediate-mode pass.
// Log: a text element in the scene that shows every line sent to BugLog.

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/imgui/gui.h"

namespace platform {
class Text;
}

namespace app {

class LogsRk : public platform::Component {
 public:
  static inline std::string logstr;
  // The screen as it was when the class was first used.
  static platform::GuiRect& rect();

  static void Log(const std::string& str);
  void OnGui() override;
};

class Log : public platform::Component {
 public:
  static Log* Instance() { return instance_.get(); }
  platform::Ref<platform::Text> text;
  std::string sb;

  void OnCreated() override;
  static void BugLog(const std::string& str);

 private:
  static inline platform::Ref<Log> instance_;
};

}  // namespace app
