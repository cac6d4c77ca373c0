/*
 * Checks the file functions against the real system: writing, appending, listing, locking a
 * folder, and the error given when something fails. Each test works in a temporary folder of its
 * own. Two of them fork a child, one to run into a file size limit and one to die while holding a
 * lock. The parent learns the outcome from the exit status or through a pipe.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "platform/bitmap.h"
#include "support/temp_folder.h"

namespace cinder::platform {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(Files, WhatIsWrittenIsReadBackAndListedInOrder) {
  const TempFolder folder;
  // Long, and with a zero byte inside, so the content must be handled by its length and not as a C
  // string.
  const std::string large = std::string(200'000, 'x') + std::string(1, '\0') + "end";
  ASSERT_TRUE(CreateFolders(folder / "b/c"));
  ASSERT_TRUE(WriteFileDurably(folder / "b/c/save", "first, and longer"));
  // Shorter than the first text, so any rest of the old content would show.
  ASSERT_TRUE(WriteFileDurably(folder / "b/c/save", "second"));
  ASSERT_TRUE(AppendToFile(folder / "a", large));
  ASSERT_TRUE(AppendToFile(folder / "a", "!"));

  EXPECT_EQ(ReadFile(folder / "b/c/save"), "second");
  // Compared inside EXPECT_TRUE so that a failure does not print 200,000 characters.
  EXPECT_TRUE(ReadFile(folder / "a") == large + "!");
  // Paths are relative to the folder and sorted, and folders are not listed by themselves. The
  // exact list also shows that no helper file stays behind after a durable write.
  EXPECT_THAT(ListFiles(folder.Path()), Optional(ElementsAre("a", "b/c/save")));
}

TEST(Files, AFailedWriteLeavesTheOldFileWholeAndSaysWhy) {
  const TempFolder folder;
  ASSERT_TRUE(WriteFileDurably(folder / "save", "old"));
  // The system refuses a file beyond this size, as a full disk refuses any; by default it would also end the process
  // that tried, so this is tried in a child of its own.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // With the default action in force, the child reaches its own exit only if the write functions
    // keep this signal from ending it, which WIFEXITED checks below.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit small{};
    getrlimit(RLIMIT_FSIZE, &small);
    // Four bytes is below the 16 of the text written next, so both writes must fail.
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool durable = WriteFileDurably(folder / "save", "longer than four").cause == std::errc::file_too_large;
    const bool appended = AppendToFile(folder / "log", "longer than four").cause == std::errc::file_too_large;
    // One bit for each failure: 1 for the durable write, 2 for the append, 3 for both. _exit skips
    // destructors and exit handlers, so the child does not remove the folder the parent still
    // uses.
    _exit((durable ? 0 : 1) | (appended ? 0 : 2));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFile(folder / "save"), "old");
  // The refused append has still created its file, while the refused durable write leaves nothing
  // besides the old save.
  EXPECT_THAT(ListFiles(folder.Path()), Optional(ElementsAre("log", "save")));
}

TEST(Files, AFolderIsHeldByOneHolderAtATimeAndLetGoWhenItsProcessDies) {
  const TempFolder folder;
  std::optional<FolderLock> first;
  std::optional<FolderLock> second;
  ASSERT_TRUE(FolderLock::Take(folder / "data", first));
  // The lock holds within one process too, and a refused Take leaves the optional empty.
  EXPECT_EQ(FolderLock::Take(folder / "data", second).cause, std::errc::resource_unavailable_try_again);
  EXPECT_FALSE(second);
  first.reset();
  ASSERT_TRUE(FolderLock::Take(folder / "data", second));
  second.reset();

  // A process that dies holding it, without a chance to let go.
  std::array<int, 2> ends{};
  ASSERT_EQ(pipe(ends.data()), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    std::optional<FolderLock> held;
    const char taken = FolderLock::Take(folder / "data", held) ? 1 : 0;
    // The byte tells the parent that the lock has been tried. Without it the parent might ask for
    // the folder before the child holds it.
    if (write(ends[1], &taken, 1) != 1) _exit(1);
    // Keeps the lock until the parent kills the child.
    pause();
  }
  char taken = 0;
  ASSERT_EQ(read(ends[0], &taken, 1), 1);
  ASSERT_EQ(taken, 1);
  EXPECT_FALSE(FolderLock::Take(folder / "data", first));
  kill(holder, SIGKILL);
  // Waiting makes sure the process is gone, and its open files with it, before the folder is taken
  // again.
  waitpid(holder, nullptr, 0);
  close(ends[0]);
  close(ends[1]);
  EXPECT_TRUE(FolderLock::Take(folder / "data", first));
}

TEST(Files, FailuresAreReported) {
  const TempFolder folder;
  ASSERT_TRUE(WriteFileDurably(folder / "file", ""));

  EXPECT_FALSE(ReadFile(folder / "missing"));
  std::string contents = "stale";
  EXPECT_EQ(ReadFile(folder / "missing", contents).cause, std::errc::no_such_file_or_directory);
  EXPECT_EQ(ReadFile(folder.Path(), contents).cause, std::errc::is_a_directory);
  // This file opens without trouble, but reading at its start fails because nothing is mapped at
  // address zero. It stands for an error in the middle of a read.
  EXPECT_EQ(ReadFile("/proc/self/mem", contents).cause, std::errc::io_error);
  // A failed read must not leave the "stale" text for the caller to mistake for content.
  EXPECT_EQ(contents, "");
  EXPECT_FALSE(ReadFile(folder.Path()));
  EXPECT_FALSE(FileSize(folder.Path()));
  EXPECT_FALSE(ListFiles(folder / "missing"));
  EXPECT_FALSE(CreateFolders(folder / "file/below"));
  // This device accepts being opened and refuses each write as if the disk were full.
  EXPECT_FALSE(AppendToFile("/dev/full", "line"));
  EXPECT_FALSE(Rename(folder / "missing", folder / "other"));
  // The file exists but is empty, so it is no picture.
  EXPECT_FALSE(ReadPng(folder / "file"));
  EXPECT_FALSE(WritePng(folder / "missing/shot.png", Bitmap({1, 1})));
}

}  // namespace
}  // namespace cinder::platform
