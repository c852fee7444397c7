/*
 * Checks atomic writes, path containment and folder locks on the real file system.
 */
#include "runtime/io/files.h"

#include <gtest/gtest.h>

namespace tarvexo {
namespace {

TEST(Files, AFailedWriteLeavesTheOldFile) {
    const TempFolder folder;
    WriteFileAtomic(folder / "a/b.txt", "old");
    // A folder on the temporary name makes the write fail before the target is touched.
    std::filesystem::create_directory(folder / "a/b.txt.part");
    EXPECT_THROW(WriteFileAtomic(folder / "a/b.txt", "new"), FileError);
    EXPECT_EQ(ReadFile(folder / "a/b.txt"), "old");
    EXPECT_FALSE(TryReadFile(folder / "a"));
}

TEST(Files, PathsCannotLeaveTheirFolder) {
    EXPECT_EQ(PathInside("/data", "a/../b"), "/data/b");
    for (const char* path : {"", ".", "/etc/passwd", "../x", "a/../../x"})
        EXPECT_FALSE(PathInside("/data", path)) << path;
}

TEST(Files, AFolderHasOneHolderAtATime) {
    const TempFolder folder;
    {
        const FolderLock first(folder.Path());
        EXPECT_TRUE(first.IsHeld());
        // A second lock is refused even within one process. Leaving the block releases the first.
        EXPECT_FALSE(FolderLock(folder.Path()).IsHeld());
    }
    EXPECT_TRUE(FolderLock(folder.Path()).IsHeld());
}

}  // namespace
}  // namespace tarvexo
