// Files written over as a whole: the old file stays byte for byte until the new one is complete.
#include "base/ReplaceFile.h"
#include "support/FileWriteFailures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <sys/stat.h>

namespace fs = std::filesystem;
using base::ReplaceFile;

namespace {

class ReplaceFileTest : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path()
        / ("replace-file-" + std::to_string(::getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        // Folders a test locked are opened again, so that a user who is not root removes them.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (!entry.is_symlink() && entry.is_directory())
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    std::string Path(const std::string& name) const { return (folder / name).string(); }

    static std::string Read(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
    }
    static void Write(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Every name in the folder: a file left beside the written one shows here.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    static unsigned Mode(const std::string& path)
    {
        struct stat s { };
        ::stat(path.c_str(), &s);
        return s.st_mode & 07777;
    }
};

const std::string OldScene = "Morvane*  1* 50*0*11#H1*0*0*0###*0*0*$$$";

TEST_F(ReplaceFileTest, TheNewContentTakesTheOldFilesPlaceWholeAndKeepsItsPermissions)
{
    const std::string path = Path("plant.sim");
    Write(path, OldScene + " and a longer old tail");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(ReplaceFile(path, "new"));
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(Mode(path), 0640u);
    EXPECT_EQ(Names(), std::set<std::string> { "plant.sim" });

    // A new file gets what the umask leaves of read and write for all.
    const mode_t umask = ::umask(022);
    ::umask(umask);
    const std::string fresh = Path("fresh.cfg");
    ASSERT_TRUE(ReplaceFile(fresh, std::string(3000, 'x')));
    EXPECT_EQ(Read(fresh), std::string(3000, 'x'));
    EXPECT_EQ(Mode(fresh), 0666u & ~umask);
    ASSERT_TRUE(ReplaceFile(fresh, ""));
    EXPECT_EQ(Read(fresh), "");
    EXPECT_EQ(Names(), (std::set<std::string> { "fresh.cfg", "plant.sim" }));
}

TEST_F(ReplaceFileTest, AWriteThatFailsPartWayLeavesTheOldFileAndNothingBesideIt)
{
    const std::string path = Path("plant.sim");
    Write(path, OldScene);
    const std::string longer(4096, '*');
    {
        testsupport::FileSizeLimit limit(1000);
        EXPECT_FALSE(ReplaceFile(path, longer));
        // Nor does a file come to be where none was.
        EXPECT_FALSE(ReplaceFile(Path("new.sim"), longer));
    }
    EXPECT_EQ(Read(path), OldScene);
    EXPECT_EQ(Names(), std::set<std::string> { "plant.sim" });
    // The same write goes through once there is room.
    ASSERT_TRUE(ReplaceFile(path, longer));
    EXPECT_EQ(Read(path), longer);
}

TEST_F(ReplaceFileTest, ATemporaryNameLeftByACrashedSaveIsPassedOver)
{
    // Process ids come round again: an earlier save of this id died and left its files.
    const std::string path = Path("plant.sim");
    Write(path, OldScene);
    const std::string left = ".plant.sim." + std::to_string(::getpid()) + "-";
    Write(Path(left + "0"), "left by a crash");
    Write(Path(left + "1"), "and another");
    ASSERT_TRUE(ReplaceFile(path, "new"));
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(Read(Path(left + "0")), "left by a crash");
    EXPECT_EQ(Read(Path(left + "1")), "and another");
    EXPECT_EQ(Names(), (std::set<std::string> { left + "0", left + "1", "plant.sim" }));
}

TEST_F(ReplaceFileTest, PlacesThatCannotBeWrittenAreRefusedAndKeepWhatTheyHold)
{
    fs::create_directory(folder / "locked");
    Write(Path("locked/plant.sim"), OldScene);
    fs::create_directory(folder / "a folder.sim");
    Write(Path("read-only.sim"), OldScene);
    ::chmod(Path("read-only.sim").c_str(), 0444);
    ::chmod(Path("locked").c_str(), 0555);

    testsupport::ObeyFilePermissions obey;
    if (!obey.Ok())
        GTEST_SKIP() << "the permissions cannot be made to hold for this test";
    const std::set<std::string> before = Names();
    for (const char* name :
        { "missing/plant.sim", "locked/plant.sim", "locked/new.sim", "a folder.sim", "read-only.sim", "" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReplaceFile(*name ? Path(name) : std::string(), "new"));
    }
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(Read(Path("locked/plant.sim")), OldScene);
    EXPECT_EQ(Read(Path("read-only.sim")), OldScene);
    EXPECT_EQ(fs::directory_iterator(folder / "locked")->path().filename(), "plant.sim");
    EXPECT_TRUE(fs::is_empty(folder / "a folder.sim"));
}

TEST_F(ReplaceFileTest, ALinkIsWrittenThroughAndStaysALink)
{
    fs::create_directory(folder / "scenes");
    Write(Path("scenes/plant.sim"), OldScene);
    ::chmod(Path("scenes/plant.sim").c_str(), 0600);
    // A relative link to a link: each is read from the folder it stands in.
    fs::create_symlink("scenes/plant.sim", folder / "middle.sim");
    fs::create_symlink("middle.sim", folder / "link.sim");
    ASSERT_TRUE(ReplaceFile(Path("link.sim"), "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.sim"));
    EXPECT_TRUE(fs::is_symlink(folder / "middle.sim"));
    EXPECT_EQ(Read(Path("scenes/plant.sim")), "new");
    EXPECT_EQ(Mode(Path("scenes/plant.sim")), 0600u);
    EXPECT_EQ(Names(), (std::set<std::string> { "link.sim", "middle.sim", "scenes" }));
    EXPECT_EQ(fs::directory_iterator(folder / "scenes")->path().filename(), "plant.sim");

    // A link to a file not there yet makes the file; a loop of links is refused.
    fs::create_symlink("scenes/later.sim", folder / "dangling.sim");
    ASSERT_TRUE(ReplaceFile(Path("dangling.sim"), "later"));
    EXPECT_TRUE(fs::is_symlink(folder / "dangling.sim"));
    EXPECT_EQ(Read(Path("scenes/later.sim")), "later");
    fs::create_symlink("loop-b", folder / "loop-a");
    fs::create_symlink("loop-a", folder / "loop-b");
    EXPECT_FALSE(ReplaceFile(Path("loop-a"), "x"));
    EXPECT_TRUE(fs::is_symlink(folder / "loop-a"));
}

} // namespace
