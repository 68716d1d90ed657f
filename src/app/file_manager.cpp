#include "app/file_manager.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/app/application.h"
#include "platform/log/log.h"

namespace app {

namespace {
std::string CutAtLastSlash(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}
std::string Join(const std::string& dir, const std::string& name) {
  return (std::filesystem::path(dir) / name).string();
}

// Writes beside the target and renames over it: readers see the old file or
// the whole new one, never a part.
bool ReplaceWhole(const std::vector<std::uint8_t>& bytes, const std::string& target) {
  static unsigned serial = 0;
  const std::string temp = target + ".download" + std::to_string(++serial);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      platform::LogWarning("Cannot write " + temp);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    platform::LogWarning("Cannot replace " + target + ": " + ec.message());
    return false;
  }
  return true;
}
}  // namespace

std::string FileManager::PathForFile(const std::string& filename) const {
  if (filename.empty() || filename == "." || filename == ".." ||
      filename.find_first_of("/\\") != std::string::npos ||
      filename.find('\0') != std::string::npos) {
    platform::LogWarning("Refused a data file name that is not a plain file name: " + filename);
    return "";
  }
  using platform::Application;
  using platform::RuntimePlatform;
  switch (Application::platform()) {
    case RuntimePlatform::IPhone: {
      std::string p = Application::persistentDataPath();
      p = p.size() > 5 ? p.substr(0, p.size() - 5) : std::string();
      return Join(Join(CutAtLastSlash(p), "Documents"), filename);
    }
    case RuntimePlatform::Android:
      return Join(CutAtLastSlash(Application::persistentDataPath()), filename);
    default:
      return Join(CutAtLastSlash(Application::dataPath()), filename);
  }
}

void FileManager::SaveNativeFile(const std::vector<std::uint8_t>& bytes,
                                 const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot create " + path);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> FileManager::ReadFile(const std::string& filePath) const {
  platform::LogDebug("ReadFile");
  std::ifstream in(filePath, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + filePath);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  if (in.bad()) throw std::runtime_error("cannot read " + filePath);
  return bytes;
}

platform::Routine FileManager::DownloadFile(std::string url, std::string filePath,
                                            std::function<void(bool)> done,
                                            platform::WebRequestLimits limits) {
  bool replaced = false;
  if (filePath.empty()) {
    platform::LogWarning("Download of " + url + " has no file to go to");
  } else {
    const auto request = platform::WebRequest::Get(url, limits);
    co_await request->Wait();
    const long code = request->responseCode();
    if (!request->error().empty()) {
      platform::LogWarning("Download of " + url + " failed: " + request->error());
    } else if (code < 200 || code > 299 || request->data().empty()) {
      platform::LogWarning("Download of " + url + " gave no file (HTTP " + std::to_string(code) +
                           ", " + std::to_string(request->data().size()) + " bytes)");
    } else {
      replaced = ReplaceWhole(request->data(), filePath);
    }
  }
  if (done) done(replaced);
}

}  // namespace app
