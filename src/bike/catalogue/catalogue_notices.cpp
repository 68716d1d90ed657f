/*
 * Logs the notice before calling the hook, so the log has it even when no screen listens.
 */
#include "bike/catalogue/catalogue_notices.h"

#include "platform/log/log.h"

namespace bike {

void PostNotice(const std::string& message) {
  platform::LogInfo("message: " + message);
  CatalogueNotices::message(message);
}

}  // namespace bike
