#include "platform/files.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>

namespace cinder::platform {
namespace {

namespace fs = std::filesystem;

/// An open file, closed at the end of its scope. After a call that returns false, errno says why.
class File {
 public:
  File(const std::string& path, int flags) : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  explicit File(int descriptor) : _descriptor(descriptor) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (IsOpen()) ::close(_descriptor);
  }

  bool IsOpen() const { return _descriptor >= 0; }
  bool Sync() const { return ::fsync(_descriptor) == 0; }

  bool ReadAll(std::string& contents) const {
    std::array<char, 1 << 16> chunk;
    while (true) {
      const ssize_t count = ::read(_descriptor, chunk.data(), chunk.size());
      if (count == 0) return true;
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) contents.append(chunk.data(), static_cast<std::size_t>(count));
    }
  }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = ::write(_descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
  }

 private:
  int _descriptor;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

Status Report(std::string_view action, const std::string& path, std::error_code error) {
  if (!error) return {};
  return {fmt::format("cannot {} {}: {}", action, path, error.message()), error};
}

enum class Sync { No, Yes };

/// A file that grows past the size the system allows should fail its write, as a full disk does, and not end the game
/// in the middle of a save.
void RefuseRatherThanEnd() { std::signal(SIGXFSZ, SIG_IGN); }

/// A new file for the draft of `path`, under `draft`. What a crash left there goes first; should it not go (a folder
/// with something in it), a name of its own beside it is taken instead, so that nothing stale can block a save.
/// Never opened through a link, nor by waiting on a pipe.
int OpenDraft(const std::string& path, std::string& draft) {
  draft = path + ".tmp";
  std::error_code ignored;
  fs::remove(draft, ignored);
  const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (descriptor >= 0 || errno != EEXIST) return descriptor;
  draft = path + ".tmp-XXXXXX";
  const int unique = ::mkostemp(draft.data(), O_CLOEXEC);
  if (unique >= 0) ::fchmod(unique, 0644);
  return unique;
}

Status WriteBesideAndRename(const std::string& path, std::string_view contents, Sync sync) {
  RefuseRatherThanEnd();
  std::string draft;
  const File file(OpenDraft(path, draft));
  if (!file.IsOpen()) return Report("write", draft, LastError());
  Status status;
  if (!file.WriteAll(contents) || (sync == Sync::Yes && !file.Sync())) status = Report("write", draft, LastError());
  if (status) status = Rename(draft, path);
  if (!status) ::unlink(draft.c_str());
  return status;
}

/// A new name survives a power cut only once its folder is on the disk. Not every file system can do that, and the
/// file is whole either way, so a refusal is no failure.
void SyncFolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  const File file(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY);
  if (file.IsOpen()) file.Sync();
}

/// Takes over a folder name that SDL allocated, and drops its closing slash.
std::optional<std::string> AdoptFolder(char* path) {
  if (path == nullptr) return std::nullopt;
  std::string folder = fs::path(path).parent_path().string();
  SDL_free(path);
  return folder;
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::optional<std::uint64_t> FileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  return size;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::string contents;
  if (!ReadFile(path, contents)) return std::nullopt;
  return contents;
}

Status ReadFile(const std::string& path, std::string& contents) {
  contents.clear();
  // Not blocking on a pipe; a plain file reads the same either way.
  const File file(path, O_RDONLY | O_NONBLOCK);
  if (file.IsOpen() && file.ReadAll(contents)) return {};
  contents.clear();
  return Report("read", path, LastError());
}

std::optional<std::vector<std::string>> ListFiles(const std::string& folder) {
  std::vector<std::string> files;
  try {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
  } catch (const fs::filesystem_error&) {
    return std::nullopt;
  }
  std::ranges::sort(files);
  return files;
}

Status CreateFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return Report("create", path, error);
}

Status WriteFileDurably(const std::string& path, std::string_view contents) {
  Status status = WriteBesideAndRename(path, contents, Sync::Yes);
  if (status) SyncFolderOf(path);
  return status;
}

Status ReplaceFile(const std::string& path, std::string_view contents) {
  return WriteBesideAndRename(path, contents, Sync::No);
}

Status AppendToFile(const std::string& path, std::string_view contents) {
  RefuseRatherThanEnd();
  const File file(path, O_WRONLY | O_CREAT | O_APPEND);
  if (file.IsOpen() && file.WriteAll(contents)) return {};
  return Report("append to", path, LastError());
}

Status Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return Report("rename", from + " to " + to, error);
}

Status RemoveFile(const std::string& path) {
  std::error_code error;
  fs::remove(path, error);
  return Report("remove", path, error);
}

Status FolderLock::Take(const std::string& folder, std::optional<FolderLock>& lock) {
  lock.reset();
  if (Status status = CreateFolders(folder); !status) return status;
  const std::string path = folder + "/Cinderline.lock";
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return Report("open", path, LastError());
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const std::error_code error = LastError();
    ::close(descriptor);
    if (error == std::errc::resource_unavailable_try_again)
      return {fmt::format("{} is in use by another copy of the game", folder), error};
    return Report("lock", path, error);
  }
  lock.emplace(FolderLock(descriptor));
  return {};
}

FolderLock::~FolderLock() {
  if (_descriptor >= 0) ::close(_descriptor);
}

std::optional<std::string> DefaultDataFolder() { return AdoptFolder(SDL_GetPrefPath("", "Cinderline")); }

std::string ExecutableFolder() { return AdoptFolder(SDL_GetBasePath()).value_or("."); }

std::string AssetsFolder() {
  const fs::path program = ExecutableFolder();
  const fs::path beside = program / "assets";
  const fs::path installed = program.parent_path() / "share" / "cinderline";
  return !Exists(beside) && Exists(installed) ? installed : beside;
}

}  // namespace cinder::platform
