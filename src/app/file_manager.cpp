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
}  // namespace

std::string FileManager::PathForFile(const std::string& filename) const {
  if (filename.empty() || filename == "." || filename == ".." ||
      filename.find_first_of("/\\") != std::string::npos || filename.find('\0') != std::string::npos) {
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
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> FileManager::ReadFile(const std::string& filePath) const {
  platform::LogInfo("ReadFile");
  std::ifstream in(filePath, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + filePath);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  if (in.bad()) throw std::runtime_error("cannot read " + filePath);
  return bytes;
}

}  // namespace app
