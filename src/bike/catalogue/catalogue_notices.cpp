/*
 * Writes a notice to the debug log before offering it to the popup.
 */
#include "bike/catalogue/catalogue_notices.h"

#include "platform/log/log.h"

namespace bike {

void PostNotice(const std::string& message) {
  platform::LogDebug("message: " + message);
  CatalogueNotices::message(message);
}

}  // namespace bike
