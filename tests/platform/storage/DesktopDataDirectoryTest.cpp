/*
 * Checks where the desktop build keeps its data and how files in that folder are handled, then
 * checks the fake that other tests can use in its place. The default path is worked out from two
 * environment values passed in as arguments, so those cases touch no real environment. The
 * remaining tests work on real files under the fixture's folder. They set files up with WriteText,
 * act through the directory object, and look at the disk again afterwards.
 */
#include "platform/storage/DesktopDataDirectory.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/PlatformFolder.h"
#include "platform/storage/FakeDataDirectory.h"

namespace Quorlan::Tapstride::Platform {
namespace {

namespace fs = std::filesystem;
using Testing::PlatformFolder;

TEST(DataDirectoryLocation, FollowsTheXdgRule) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // An empty XDG value counts as unset, just like null, and falls back to the home folder. When
    // the XDG value is absolute, home plays no part in the result.
    const Case cases[] = {
        {"/data/xdg", "/home/ann", "/data/xdg/tapstride"},
        {nullptr, "/home/ann", "/home/ann/.local/share/tapstride"},
        {"", "/home/ann", "/home/ann/.local/share/tapstride"},
        // Relative values are invalid by the XDG rules: never save relative to the start folder.
        {"relative/xdg", "/home/ann", "/home/ann/.local/share/tapstride"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopDataDirectory::DefaultPath(c.xdgDataHome, c.home), fs::path(c.expected))
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
    }
    // With neither value usable there is no sensible place to save, so the call throws instead of
    // inventing one. The cast discards a result that would never arrive.
    EXPECT_THROW((void)DesktopDataDirectory::DefaultPath(nullptr, nullptr), std::runtime_error);
    // The relative XDG value is passed over first, and then the empty home leaves nothing to fall
    // back on.
    EXPECT_THROW((void)DesktopDataDirectory::DefaultPath("relative", ""), std::runtime_error);
}

using DesktopDataDirectoryTest = PlatformFolder;

TEST_F(DesktopDataDirectoryTest, OverrideIsCreatedAndMadeAbsolute) {
    // This test creates neither level itself, so the constructor has to make the parent as well as
    // the last folder.
    DesktopDataDirectory directory(folder / "nested" / "data");
    EXPECT_EQ(directory.Path(), folder / "nested" / "data");
    EXPECT_TRUE(fs::is_directory(directory.Path()));

    // A file where the folder should be cannot serve as the data directory.
    WriteText(folder / "plain-file", "x");
    EXPECT_THROW(DesktopDataDirectory{folder / "plain-file"}, fs::filesystem_error);
}

TEST_F(DesktopDataDirectoryTest, FileHelpersWorkInsideTheDirectory) {
    DesktopDataDirectory directory(folder);
    WriteText(folder / "data.sqlite", "first");

    EXPECT_TRUE(directory.FileExists("data.sqlite"));
    // A full path works as well as a bare name, in keeping with how std::filesystem joins paths:
    // an absolute right-hand side replaces the left.
    EXPECT_TRUE(directory.FileExists(folder / "data.sqlite"));
    EXPECT_FALSE(directory.FileExists("missing"));
    EXPECT_FALSE(directory.FileExists(folder)) << "a folder is not a file";

    // The old backup is there so that the copy has to replace an existing target;
    // std::filesystem::copy_file refuses that by default.
    WriteText(folder / "data.sqlite.bak", "stale");
    directory.CopyFile("data.sqlite", "data.sqlite.bak");
    EXPECT_EQ(ReadText(folder / "data.sqlite.bak"), "first");
    // No half-written copy may be left under the temporary name once the copy has succeeded.
    EXPECT_FALSE(fs::exists(folder / "data.sqlite.bak.partial"));

    directory.MoveFile("data.sqlite.bak", "moved");
    EXPECT_FALSE(directory.FileExists("data.sqlite.bak"));
    EXPECT_EQ(ReadText(folder / "moved"), "first");

    EXPECT_TRUE(directory.DeleteFile("moved"));
    // Deleting a file that is already gone is reported as false, not thrown as an error.
    EXPECT_FALSE(directory.DeleteFile("moved"));
    EXPECT_FALSE(directory.FileExists("moved"));
}

TEST_F(DesktopDataDirectoryTest, FailedCopyOrMoveThrowsAndKeepsTheTarget) {
    DesktopDataDirectory directory(folder);
    WriteText(folder / "backup", "previous save");

    // The source is missing in both calls, so they must fail before the existing backup is
    // touched.
    EXPECT_THROW(directory.CopyFile("missing", "backup"), fs::filesystem_error);
    EXPECT_THROW(directory.MoveFile("missing", "backup"), fs::filesystem_error);
    EXPECT_EQ(ReadText(folder / "backup"), "previous save");
    EXPECT_FALSE(fs::exists(folder / "backup.partial"));
}

using FakeDataDirectoryTest = PlatformFolder;

TEST_F(FakeDataDirectoryTest, RecordsOperationsAndFailsOnRequestWithoutChangingFiles) {
    FakeDataDirectory directory(folder);
    WriteText(folder / "data.sqlite", "db");

    // The request covers a single operation: the first copy throws, and the same call succeeds
    // right after it.
    directory.FailNext(FakeDataDirectory::Operation::Copy);
    EXPECT_THROW(directory.CopyFile("data.sqlite", "data.sqlite.bak"), fs::filesystem_error);
    EXPECT_FALSE(directory.FileExists("data.sqlite.bak"));
    directory.CopyFile("data.sqlite", "data.sqlite.bak");
    EXPECT_TRUE(directory.DeleteFile("data.sqlite.bak"));

    // The failed copy is recorded too, hence two equal entries. The FileExists calls leave no
    // entry.
    EXPECT_EQ(directory.Operations(),
              (std::vector<std::string>{"copy data.sqlite -> data.sqlite.bak", "copy data.sqlite -> data.sqlite.bak",
                                        "delete data.sqlite.bak"}));
}

} // namespace
} // namespace Quorlan::Tapstride::Platform
