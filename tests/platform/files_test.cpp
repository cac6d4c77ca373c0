#include "platform/files.h"

#include <gmock/gmock.h>

#include "platform/bitmap.h"
#include "support/temp_folder.h"

namespace cinder::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

TEST(Files, WhatIsWrittenIsReadBackAndListedInOrder) {
  const TempFolder folder;
  const std::string large = std::string(200'000, 'x') + std::string(1, '\0') + "end";
  ASSERT_TRUE(CreateFolders(folder / "b/c"));
  ASSERT_TRUE(WriteFileDurably(folder / "b/c/save", "first, and longer"));
  ASSERT_TRUE(WriteFileDurably(folder / "b/c/save", "second"));
  ASSERT_TRUE(AppendToFile(folder / "a", large));
  ASSERT_TRUE(AppendToFile(folder / "a", "!"));

  EXPECT_EQ(ReadFile(folder / "b/c/save"), "second");
  EXPECT_TRUE(ReadFile(folder / "a") == large + "!");
  EXPECT_THAT(ListFiles(folder.Path()), Optional(ElementsAre("a", "b/c/save")));
}

TEST(Files, AFailedWriteLeavesTheOldFileWhole) {
  const TempFolder folder;
  ASSERT_TRUE(WriteFileDurably(folder / "save", "old"));
  std::filesystem::create_symlink("/dev/full", folder / "save.tmp");

  EXPECT_THAT(WriteFileDurably(folder / "save", "new").error, HasSubstr("No space left"));
  EXPECT_EQ(ReadFile(folder / "save"), "old");
}

TEST(Files, FailuresAreReported) {
  const TempFolder folder;
  ASSERT_TRUE(WriteFileDurably(folder / "file", ""));

  EXPECT_FALSE(ReadFile(folder / "missing"));
  EXPECT_FALSE(ReadFile(folder.Path()));
  EXPECT_FALSE(FileSize(folder.Path()));
  EXPECT_FALSE(ListFiles(folder / "missing"));
  EXPECT_FALSE(CreateFolders(folder / "file/below"));
  EXPECT_FALSE(AppendToFile("/dev/full", "line"));
  EXPECT_FALSE(Rename(folder / "missing", folder / "other"));
  EXPECT_FALSE(ReadPng(folder / "file"));
  EXPECT_FALSE(WritePng(folder / "missing/shot.png", Bitmap({1, 1})));
}

}  // namespace
}  // namespace cinder::platform
