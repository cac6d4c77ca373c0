#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/status.h"

namespace cinder::platform {

/// Whether a file or a folder is there.
bool Exists(const std::string& path);

/// In bytes; empty unless `path` is a file.
std::optional<std::uint64_t> FileSize(const std::string& path);

/// The whole file; empty when it is missing or cannot be read to its end.
std::optional<std::string> ReadFile(const std::string& path);
/// The same, saying why not: a missing file fails with `std::errc::no_such_file_or_directory`.
Status ReadFile(const std::string& path, std::string& contents);

/// Every file under `folder`, at any depth, relative to it and sorted; empty when the folder cannot be read.
std::optional<std::vector<std::string>> ListFiles(const std::string& folder);

/// Creates the folder and any missing parents. A folder that is already there is a success.
Status CreateFolders(const std::string& path);

/// Creates or replaces the file, all or nothing: the bytes go to `path` + ".tmp", reach the disk, and only then take
/// the name. After a failure or a power cut the file holds either what it held before or all of `contents`.
/// Whatever a crash left under the temporary name, a file, a folder, a link or a pipe, is cleared out of the way.
Status WriteFileDurably(const std::string& path, std::string_view contents);

/// The same without waiting for the disk, which can take a frame or two: for a file that a power cut may cost.
Status ReplaceFile(const std::string& path, std::string_view contents);

/// Adds to the end of the file, creating it if need be.
Status AppendToFile(const std::string& path, std::string_view contents);

/// Replaces `to` if it exists.
Status Rename(const std::string& from, const std::string& to);

/// A file that is already gone is a success.
Status RemoveFile(const std::string& path);

/// Holds a folder for this process alone, by a lock on a file in it that the system lets go when the process ends,
/// however it ends. A second holder, in this process or another, is refused while the first lives.
class FolderLock {
 public:
  /// Fails with `std::errc::resource_unavailable_try_again` when another holds the folder.
  static Status Take(const std::string& folder, std::optional<FolderLock>& lock);
  FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : _descriptor(descriptor) {}
  int _descriptor;
};

/// Where this user's saves belong, created if need be; empty when the system offers no such place.
std::optional<std::string> DefaultDataFolder();

/// The folder that holds the running program.
std::string ExecutableFolder();

/// The built assets: assets/ beside the program or, once installed, ../share/cinderline.
std::string AssetsFolder();

}  // namespace cinder::platform
