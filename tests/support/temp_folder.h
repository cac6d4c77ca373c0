#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace cinder {

/// A new, empty folder that is deleted with all it holds at the end of its scope.
class TempFolder {
 public:
  TempFolder() : _path(std::filesystem::temp_directory_path() / "cinderline-XXXXXX") {
    if (mkdtemp(_path.data()) == nullptr) throw std::runtime_error("cannot create " + _path);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::string& Path() const { return _path; }
  std::string operator/(const std::string& name) const { return _path + "/" + name; }

 private:
  std::string _path;
};

}  // namespace cinder
