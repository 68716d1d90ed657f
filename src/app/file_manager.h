#pragma once
// Data files of the promotion feed: where they live, reading and writing them.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/web_request.h"
#include "platform/routine/routine.h"

namespace app {

class FileManager {
 public:
  // Full path of a data file. The name must be a plain file name: one with a
  // folder separator or a parent reference (it may come from downloaded data)
  // is refused with an empty path and a log line.
  std::string PathForFile(const std::string& filename) const;
  // Creates or replaces the file and writes all bytes; throws std::runtime_error
  // when the file cannot be written.
  void SaveNativeFile(const std::vector<std::uint8_t>& bytes, const std::string& path) const;
  // Reads a whole file; throws std::runtime_error when it is missing or unreadable.
  std::vector<std::uint8_t> ReadFile(const std::string& filePath) const;
  // A routine: GETs `url` and puts the body at `filePath` only when all of it
  // arrived with a success status. It goes to a temporary file in the same
  // folder first and is renamed over the target, so a failed, cut or refused
  // download leaves the old file as it was. `done` runs at the end in every
  // case, told whether the file was replaced.
  static platform::Routine DownloadFile(std::string url, std::string filePath,
                                        std::function<void(bool replaced)> done = {},
                                        platform::WebRequestLimits limits = {});
};

}  // namespace app
