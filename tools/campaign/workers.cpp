/*
 * Forks a process for each job, with a limit on how many run at once, and collects their results
 * through memory that parent and children share.
 */
#include "campaign/workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace cinder {

namespace {

constexpr unsigned LongestJob = 900;  // seconds

[[noreturn]] void Fail(const char* call) { throw std::system_error(errno, std::generic_category(), call); }

[[noreturn]] void RunAndExit(const std::function<void()>& job) {
  // Unless the job handles it, the alarm's signal kills the process, and its result stays as it
  // was before the job.
  alarm(LongestJob);
  try {
    job();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  }
  // Skips the exit handlers and the flushing of output buffers inherited from the parent, which
  // could otherwise print twice.
  _exit(0);
}

}  // namespace

void Workers::RunInto(std::span<std::byte> results, int jobs, const Job& work) const {
  // mmap refuses a length of zero.
  if (jobs == 0) return;
  std::string scratch = std::filesystem::temp_directory_path() / "cinderline-XXXXXX";
  if (mkdtemp(scratch.data()) == nullptr) Fail("mkdtemp");
  void* memory = mmap(nullptr, results.size(), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) Fail("mmap");
  auto* shared = static_cast<std::byte*>(memory);
  std::ranges::copy(results, shared);

  for (int job = 0; job < jobs; ++job) {
    // With a count of 4, jobs 0 to 3 start at once, and job 4 waits until any one has ended.
    if (job >= _count) wait(nullptr);
    const std::string folder = scratch + "/" + std::to_string(job);
    std::filesystem::create_directory(folder);
    const pid_t child = fork();
    if (child < 0) Fail("fork");
    if (child == 0) RunAndExit([&] { work(job, folder, shared); });
  }
  // wait fails once no child is left, so the results are complete before they are copied back.
  while (wait(nullptr) > 0) {
  }

  std::copy_n(shared, results.size(), results.begin());
  munmap(memory, results.size());
  std::filesystem::remove_all(scratch);
}

}  // namespace cinder
