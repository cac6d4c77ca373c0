#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace cinder {

/// Runs jobs side by side. A process holds one game at a time, so each job gets a process, and an empty folder for its
/// save. A job that crashes or hangs costs only its own result.
class Workers {
 public:
  explicit Workers(int count) : _count(count) {}

  /// The results in order; nothing for a job that died. A result is plain data, since it is copied between processes.
  template <class Result>
  std::vector<std::optional<Result>> Run(int jobs,
                                         const std::function<Result(int job, const std::string& folder)>& work) const {
    static_assert(std::is_trivially_copyable_v<std::optional<Result>>);
    std::vector<std::optional<Result>> results(static_cast<size_t>(jobs));
    RunInto(std::as_writable_bytes(std::span(results)), jobs,
            [&](int job, const std::string& folder, std::byte* shared) {
              new (shared + static_cast<size_t>(job) * sizeof(std::optional<Result>))
                  std::optional<Result>(work(job, folder));
            });
    return results;
  }

 private:
  using Job = std::function<void(int job, const std::string& folder, std::byte* shared)>;

  /// The jobs write into a copy of `results` that all processes share.
  void RunInto(std::span<std::byte> results, int jobs, const Job& work) const;

  int _count;
};

}  // namespace cinder
