/*
 * Checks file access through static Files calls that take paths relative to one shared root, using
 * real temporary folders. The fixture sets the root before each test, and each test gets a new
 * fixture object with folders of its own. Ordinary paths are written, read back, listed and
 * deleted, while paths that step or link out of the root must fail and log a refusal. Those
 * outside folders are then inspected with std::filesystem directly, because Files refuses to look
 * there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "platform/testing/TempDataFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override { Files::SetRoot(Root()); }

    // The root sits beside a folder whose name it prefixes, to catch a textual "under" check.
    fs::path Root() const { return temp_.Path() / "data"; }
    fs::path Sibling() const { return temp_.Path() / "data-other"; }

    TempDataFolder temp_;
    // Separate from temp_, so links placed in the root have a target that shares no parent folder
    // with it by construction.
    TempDataFolder outside_;
};

TEST_F(FilesTest, TextRoundTripsAndOverwritesWhole) {
    // The explicit length of 24 keeps the NUL and the six letters after it; without it the string
    // would end at "line two".
    const std::string text = std::string("line one\nline two\0binary", 24) + " ✓";
    ASSERT_TRUE(Files::WriteAllText("save.txt", text));
    EXPECT_EQ(Files::ReadAllText("save.txt"), text);

    // Shorter than the first text on purpose: an overwrite that did not truncate would leave the
    // old tail behind "short".
    ASSERT_TRUE(Files::WriteAllText("save.txt", "short"));
    EXPECT_EQ(Files::ReadAllText("save.txt"), "short");
    // Atomic writes leave no temporary behind.
    EXPECT_EQ(Files::ListFiles(""), Names{"save.txt"});
    EXPECT_EQ(Files::Root(), Root());
}

TEST_F(FilesTest, FoldersHoldFilesListedInOrder) {
    EXPECT_FALSE(Files::WriteAllText("saves/slot1/b.txt", "b")) << "the folder does not exist yet";
    ASSERT_TRUE(Files::CreateDirectory("saves/slot1"));
    EXPECT_TRUE(Files::CreateDirectory("saves/slot1")) << "already there counts as success";
    EXPECT_TRUE(Files::DirectoryExists("saves"));
    EXPECT_FALSE(Files::Exists("saves")) << "a folder is not a file";

    // Written in the order b, c, a so that the sorted listing below cannot come from creation
    // order.
    for (const char* name : {"saves/slot1/b.txt", "saves/slot1/c.txt", "saves/slot1/a.txt"})
        ASSERT_TRUE(Files::WriteAllText(name, name));
    ASSERT_TRUE(Files::CreateDirectory("saves/slot1/inner"));
    // The folder "inner" is left out, as ListFiles names files alone.
    EXPECT_EQ(Files::ListFiles("saves/slot1"), (Names{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(Files::ListFiles("saves/slot1/"), (Names{"a.txt", "b.txt", "c.txt"}));
    EXPECT_TRUE(Files::ListFiles("missing").empty());

    EXPECT_TRUE(Files::Delete("saves/slot1/b.txt"));
    EXPECT_FALSE(Files::Exists("saves/slot1/b.txt"));
    EXPECT_FALSE(Files::Delete("saves/slot1/b.txt"));
    // Delete removes files, not folders, even when the folder is empty as here.
    EXPECT_FALSE(Files::Delete("saves/slot1/inner"));
    EXPECT_TRUE(Files::DirectoryExists("saves/slot1/inner"));
    EXPECT_EQ(Files::ReadAllText("saves/slot1/b.txt"), std::nullopt);
}

TEST_F(FilesTest, PathsLeavingTheRootAreRefused) {
    fs::create_directories(Sibling());
    std::ofstream(outside_.Path() / "secret.txt") << "secret";
    fs::create_directory_symlink(outside_.Path(), Root() / "link-out");
    fs::create_symlink(outside_.Path() / "secret.txt", Root() / "secret-link");
    fs::create_directory_symlink(Sibling(), Root() / "link-sibling");

    // Covers an absolute path, parent steps at the start and in the middle, and links to a folder,
    // a file and the sibling. The last entry is 16 characters with a NUL after "secret-link": code
    // that passed it on as a C string would open the link instead.
    const std::string bad[] = {
        (outside_.Path() / "x.txt").string(),
        "..",
        "../x.txt",
        "../data-other/x.txt",
        "sub/../../x.txt",
        "./../x.txt",
        "link-out",
        "link-out/x.txt",
        "secret-link",
        "link-sibling/x.txt",
        std::string("secret-link\0.txt", 16),
    };
    for (const auto& path : bad) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_FALSE(Files::WriteAllText(path, "escaped"));
        EXPECT_EQ(Files::ReadAllText(path), std::nullopt);
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_FALSE(Files::Delete(path));
        EXPECT_FALSE(Files::CreateDirectory(path));
        EXPECT_FALSE(Files::DirectoryExists(path));
        EXPECT_TRUE(Files::ListFiles(path).empty());
        // One refusal for each of the seven calls above, so a call that fails without logging, or
        // logs twice, breaks the count.
        EXPECT_EQ(log.Count("[Files] refused"), 7);
    }
    EXPECT_TRUE(fs::is_empty(Sibling()));
    // The one entry is secret.txt; a second would be something written through a link.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside_.Path()), fs::directory_iterator()), 1);
    std::string secret;
    std::ifstream(outside_.Path() / "secret.txt") >> secret;
    EXPECT_EQ(secret, "secret");
}

TEST_F(FilesTest, NamesThatOnlyLookOddStayInside) {
    for (const char* path : {"a..b.txt", "./dots...txt", "sub/./c.txt"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(Files::CreateDirectory("sub"));
        EXPECT_TRUE(Files::WriteAllText(path, "fine"));
        EXPECT_EQ(Files::ReadAllText(path), "fine");
    }
    // Written as "./dots...txt" but listed by its plain name; c.txt is absent because it lies in
    // "sub".
    EXPECT_EQ(Files::ListFiles("."), (Names{"a..b.txt", "dots...txt"}));
}

TEST_F(FilesTest, TheRootItselfIsAFolderNotAFile) {
    LogCapture log;
    // An empty path and "." both name the root, which can be queried as a folder but not written
    // as a file.
    EXPECT_FALSE(Files::WriteAllText("", "x"));
    EXPECT_FALSE(Files::WriteAllText(".", "x"));
    EXPECT_TRUE(log.Contains("[Files] refused"));
    EXPECT_TRUE(Files::DirectoryExists(""));
}

TEST_F(FilesTest, UnusableRootRefusesEverything) {
    std::ofstream(temp_.Path() / "plain-file") << "x";
    LogCapture log;
    // A folder cannot exist beneath a plain file, so this root can never be created. SetRoot logs
    // that, and later calls are refused instead of falling back to the root from SetUp.
    Files::SetRoot(temp_.Path() / "plain-file" / "data");
    EXPECT_TRUE(log.Contains("[Files] cannot use"));
    EXPECT_FALSE(Files::WriteAllText("a.txt", "x"));
    EXPECT_FALSE(Files::DirectoryExists(""));
    EXPECT_TRUE(log.Contains("[Files] refused"));
}

}  // namespace
}  // namespace platform
