#pragma once
// Data files of the promotion feed: where they live, reading and writing them.
//
// Every file written in the data folder is made there: a temporary file
// created new beside the target (never opened through a link), written,
// flushed to the disk and renamed over the name. A link planted at the name is
// replaced by the file; whatever it pointed at is left as it was. Reads refuse
// a link or anything that is not a regular file.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/web_request.h"
#include "platform/routine/routine.h"

namespace app {

class FileManager {
 public:
  // What a download must hold before it is stored.
  enum class Expect { Anything, Picture };

  // Full path of a data file. The name must be a plain file name: one with a
  // folder separator or a parent reference (it may come from downloaded data)
  // is refused with an empty path and a log line.
  std::string PathForFile(const std::string& filename) const;
  // Creates or replaces the file and writes all bytes; throws std::runtime_error
  // when the file cannot be written.
  void SaveNativeFile(const std::vector<std::uint8_t>& bytes, const std::string& path) const;
  // Reads a whole file; throws std::runtime_error when it is missing,
  // unreadable, a link or not a regular file.
  std::vector<std::uint8_t> ReadFile(const std::string& filePath) const;

  // The same, without exceptions or log lines, safe on the worker thread:
  // false with the reason in *error. ReadWhole refuses a file over maxBytes.
  static bool WriteWhole(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string* error);
  static bool ReadWhole(const std::string& path, std::size_t maxBytes,
                        std::vector<std::uint8_t>* bytes, std::string* error);

  // GETs `url` and puts the body at `filePath` only when all of it arrived
  // with a success status (and, for a picture, the bytes are a PNG or a
  // JPEG); a failed, cut or refused download leaves the old file as it was and
  // says why in the log. The request belongs to the network service and the
  // write to the worker, so a scene change ends neither. `done` runs on the
  // main thread at the end in every case, told whether the file was replaced.
  static void Fetch(std::string url, std::string filePath,
                    std::function<void(bool replaced)> done = {},
                    platform::WebRequestLimits limits = {}, Expect expect = Expect::Anything);
  // Fetch for a routine: resumes once `done` has run.
  static platform::Routine DownloadFile(std::string url, std::string filePath,
                                        std::function<void(bool replaced)> done = {},
                                        platform::WebRequestLimits limits = {},
                                        Expect expect = Expect::Anything);
};

}  // namespace app
