/*
 * Checks that settings survive restarts, failing disks and damaged files. A disk that counts its
 * calls and fails chosen ones is put under the settings file, so a save can be broken off at each
 * of its steps in turn. Numbered records tell which save a later load has found, and that load
 * goes through a fresh object on a working disk, as at a new start. The public interface is tested
 * only for keeping values and for locking out a second process.
 */
#include "engine/storage/Settings.h"

#include "engine/storage/Disk.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsFile.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;
using testing::AnyOf;
using testing::HasSubstr;

namespace {

/// Fails its calls from one step to another, counting from 0, and writes only a few bytes at a time.
class FailingDisk : public Disk {
public:
    void failSteps(int first, int last)
    {
        calls.clear();
        firstFailure = first;
        lastFailure = last;
    }
    // True once the first step meant to fail has been reached; a save that ends before it leaves
    // this false.
    bool hasFailed() const { return std::ssize(calls) > firstFailure; }

    int open(const std::string& path, int flags) override { return fails("open") ? -1 : Disk::open(path, flags); }
    ssize_t read(int file, char* bytes, std::size_t n) override
    {
        return fails("read") ? -1 : Disk::read(file, bytes, n);
    }
    ssize_t write(int file, const char* bytes, std::size_t n) override
    {
        // Takes at most 20 bytes at a time, so a caller that does not go on after a short write
        // would leave a cut file.
        return fails("write") ? -1 : Disk::write(file, bytes, std::min<std::size_t>(n, 20));
    }
    int sync(int file) override { return fails("sync") ? -1 : Disk::sync(file); }
    // Really closes the file before it reports a failure, so the tests leak no descriptors.
    int close(int file) override { return Disk::close(file) != 0 || fails("close") ? -1 : 0; }
    int link(const std::string& a, const std::string& b) override { return fails("link") ? -1 : Disk::link(a, b); }
    int rename(const std::string& a, const std::string& b) override
    {
        return fails("rename") ? -1 : Disk::rename(a, b);
    }
    int remove(const std::string& path) override { return fails("remove") ? -1 : Disk::remove(path); }

    std::vector<std::string> calls;

private:
    bool fails(const char* call)
    {
        // A call's step is its place in the list, and failSteps() empties the list so that
        // counting starts again at 0.
        const auto step = std::ssize(calls);
        calls.emplace_back(call);
        errno = EIO;
        return step >= firstFailure && step <= lastFailure;
    }

    // With both at -1 no step lies in the range, so the disk works normally.
    int firstFailure = -1, lastFailure = -1;
};

SettingsValues record(std::int64_t version)
{
    return {{"record", "version " + std::to_string(version)}, {"digest", version}};
}

SettingsValues onDisk(const TemporaryFolder& folder)
{
    Disk disk;
    return SettingsFile(disk, folder.path()).load();
}

void storeVersions(const TemporaryFolder& folder, int count)
{
    Disk disk;
    SettingsFile file(disk, folder.path());
    for (int version = 1; version <= count; ++version)
        ASSERT_TRUE(file.store(record(version)));
}

// Joins the contents of the files in the folder, to find a record whatever name it has been moved
// to.
std::string everyByteIn(const TemporaryFolder& folder)
{
    std::string bytes;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        bytes += FileUtils::readFile(entry.path().string()).value();
    return bytes;
}

} // namespace

TEST(Settings, KeepsTextsAndIntegersAcrossRuns)
{
    const TemporaryFolder parent;
    const std::string folder = parent.path() + "/new/data";
    ASSERT_EQ(Settings::open(folder), "");
    Settings::setString("text", "{\"名\":\n1}");
    // Too large for 32 bits, so a narrower type on the way would show.
    Settings::setInteger("time", 5'000'000'000);
    Settings::close();
    EXPECT_EQ(Settings::getInteger("time"), 0);

    ASSERT_EQ(Settings::open(folder), "");
    EXPECT_EQ(Settings::getString("text"), "{\"名\":\n1}");
    EXPECT_EQ(Settings::getInteger("time"), 5'000'000'000);
    // A text asked for as an integer gives the default.
    EXPECT_EQ(Settings::getInteger("text", 7), 7);
    Settings::close();
}

TEST(Settings, ASecondProcessIsRefused)
{
    const TemporaryFolder folder;
    ASSERT_EQ(Settings::open(folder.path()), "");
    // The block runs in a child process while this one still has the folder open. The child prints
    // the refusal for the pattern to match, and _exit() leaves without running the parent's exit
    // handlers.
    EXPECT_EXIT(
        {
            std::fputs(Settings::open(folder.path()).c_str(), stderr);
            _exit(0);
        },
        testing::ExitedWithCode(0), "in use by another");
    Settings::close();
    EXPECT_EQ(Settings::open(folder.path()), "");
    Settings::close();
}

TEST(SettingsFile, DataIsSyncedBeforeItIsRenamedAndTheFolderAfter)
{
    const TemporaryFolder folder;
    FailingDisk disk;
    ASSERT_TRUE(SettingsFile(disk, folder.path()).store({}));
    std::erase_if(disk.calls, [](const auto& call) { return call != "write" && call != "sync" && call != "rename"; });
    // The first sync puts the data on the disk before the new name points at it, so a crash cannot
    // leave the name on an empty or partial file. The second makes the rename itself last. The
    // record is empty, so a single short write holds it.
    EXPECT_THAT(disk.calls, testing::ElementsAre("write", "sync", "rename", "sync"));
}

// One step fails, as on a bad disk; or all from that step on, as when the process dies there.
TEST(SettingsFile, AFailureAtAnyStepOfASaveLeavesTheOldValuesOrTheNew)
{
    for (const int lasting : {0, 1000}) {
        // Has no end of its own: it moves the failure one step on each time and stops at the first
        // save that finishes before reaching it.
        for (int step = 0;; ++step) {
            SCOPED_TRACE(testing::Message() << "steps " << step << " to " << step + lasting);
            const TemporaryFolder folder;
            storeVersions(folder, 2);
            FailingDisk disk;
            SettingsFile file(disk, folder.path());
            // Reads the current values before the steps are counted, so step 0 is the first call
            // of the save.
            file.load();

            disk.failSteps(step, step + lasting);
            testing::internal::CaptureStderr();
            const bool stored = file.store(record(3));
            const std::string complaint = testing::internal::GetCapturedStderr();
            if (stored) {
                EXPECT_EQ(onDisk(folder), record(3));
            } else {
                // A save may fail after the new file is already in place, so either version is
                // right, but nothing else is.
                EXPECT_THAT(onDisk(folder), AnyOf(record(2), record(3)));
                EXPECT_THAT(complaint, HasSubstr("could not save"));
            }
            if (!disk.hasFailed()) {
                // Guards against a loop that ended early and so tested next to nothing.
                EXPECT_GT(step, 10);
                break;
            }
            // Other failures may be tolerated, but data that was not written or synced must not be
            // reported as saved.
            if (disk.calls[step] == "write" || disk.calls[step] == "sync") {
                EXPECT_FALSE(stored);
            }

            disk.failSteps(-1, -1);
            EXPECT_TRUE(file.store(record(4))) << "nothing left behind is in the way";
            EXPECT_EQ(onDisk(folder), record(4));
            // Ruins the newest file, so the load has to fall back on the one before: version 3 if
            // the broken save got that far, otherwise version 2.
            folder.write("settings.json", "{");
            EXPECT_THAT(onDisk(folder), AnyOf(record(2), record(3)));
        }
    }
}

TEST(SettingsFile, AFileThatCouldNotBeReadIsNeverOverwritten)
{
    for (const int lasting : {0, 1000}) {
        for (int step = 0; step < 4; ++step) {
            const TemporaryFolder folder;
            storeVersions(folder, 2);
            FailingDisk disk;
            disk.failSteps(step, step + lasting);
            SettingsFile file(disk, folder.path());
            const bool readNewest = file.load() == record(2);

            disk.failSteps(-1, -1);
            // Saves twice, because the first save could still keep the unread file as the previous
            // one, and only the second would push it out.
            EXPECT_TRUE(file.store(record(8)) && file.store(record(9)));
            if (!readNewest) {
                EXPECT_THAT(everyByteIn(folder), HasSubstr("version 2")) << step << " " << lasting;
            }
        }
    }
}

TEST(SettingsFile, ADamagedFileIsSetAsideAndThePreviousOneUsed)
{
    const TemporaryFolder folder;
    storeVersions(folder, 2);
    // Nothing at all, a text cut short, a list where an object belongs, and a value that is
    // neither text nor integer.
    const std::string damages[] = {"", "{\"record\": \"vers", "[1]", "{\"record\": {}}"};
    for (const std::string& damage : damages) {
        folder.write("settings.json", damage);
        EXPECT_EQ(onDisk(folder), record(1)) << damage;
    }
    // Each load moved the damaged file aside under the next number, so the four stay side by side
    // with their contents unchanged.
    for (int number = 1; const std::string& damage : damages)
        EXPECT_EQ(FileUtils::readFile(folder.path() + "/settings.json.unreadable-" + std::to_string(number++)), damage);
    EXPECT_EQ(onDisk(folder), record(1)) << "also at the start after that";
}

TEST(SettingsFile, ATextThatCannotBeStoredFaithfullyIsRefused)
{
    const TemporaryFolder folder;
    storeVersions(folder, 1);
    Disk disk;
    // This byte is not valid UTF-8, which JSON text requires, so the save is refused and the old
    // record stays.
    EXPECT_FALSE(SettingsFile(disk, folder.path()).store({{"record", "\xFF"}}));
    EXPECT_EQ(onDisk(folder), record(1));
}
