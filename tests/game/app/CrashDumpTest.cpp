/*
 * Packs crash dumps in a temporary folder and compares the files left there, and the static list
 * of archives, with what is expected. A helper runs the two steps in their required order, first
 * gathering names and then zipping them.
 */
#include "game/app/CrashDump.h"

#include "engine/storage/FileUtils.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace vexmoor;
using testing::UnorderedElementsAre;

class CrashDumpTest : public testing::Test {
protected:
    /// The lists gather what every check found, as they do once in a run.
    CrashDumpTest()
    {
        // The lists are static and outlive a test, so names from an earlier folder would otherwise
        // be counted again.
        CrashDump::s_CrashDumpFileNames.clear();
        CrashDump::s_ZipedCrashDumpFileNames.clear();
    }

    void pack() const
    {
        // The folder is passed with its closing slash, and the listed paths have the same form.
        CrashDump::CheckCrashDump(folder.path() + "/");
        CrashDump::ZipCrashDump();
    }

    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename());
        return names;
    }

    TemporaryFolder folder;
};

TEST_F(CrashDumpTest, PacksOnlyNamesThatEndLikeADump)
{
    // The suffix must be at the very end. The dump b shares its name with an existing archive,
    // which must be listed once and not twice.
    for (const char* name : {"a.dmp", "b.dmp", "b.zip", "old.zip", "notes.dmp.txt", "x.zip.part"})
        folder.write(name, "content");
    pack();
    EXPECT_THAT(files(), UnorderedElementsAre("a.zip", "b.zip", "old.zip", "notes.dmp.txt", "x.zip.part"));
    const std::string in = folder.path() + "/";
    EXPECT_THAT(CrashDump::s_ZipedCrashDumpFileNames, UnorderedElementsAre(in + "a.zip", in + "b.zip", in + "old.zip"));
}

TEST_F(CrashDumpTest, ADumpThatCannotBePackedStaysAndLeavesNoBrokenFile)
{
    const std::string dump = folder.write("full.dmp", "content");
    // Opening /dev/full succeeds but writing to it fails, while a directory under the archive's
    // name already prevents opening. In both cases the dump stays, and the link left by the failed
    // write is removed.
    std::filesystem::create_symlink("/dev/full", folder.path() + "/full.zip");
    folder.write("blocked.dmp", "content");
    std::filesystem::create_directory(folder.path() + "/blocked.zip");
    pack();
    EXPECT_THAT(files(), UnorderedElementsAre("full.dmp", "blocked.dmp", "blocked.zip"));
    EXPECT_EQ(FileUtils::readFile(dump), "content");
    EXPECT_TRUE(CrashDump::s_ZipedCrashDumpFileNames.empty());
}
