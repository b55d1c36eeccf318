#include "cloud/Api.h"
#include "cloud/GiftCodes.h"
#include "cloud/Store.h"
#include "support/EngineTest.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace {

/// The system's files on a disk that can be made to fail: once armed, a number of writes go through and every one
/// after them fails, as on a disk that is full or broken.
class FailingDisk {
public:
    FailingDisk() : system(sqlite3_vfs_find(nullptr)), vfs(*system)
    {
        vfs.zName = "failing";
        vfs.xOpen = open;
        current = this;
        sqlite3_vfs_register(&vfs, 1); // files opened from now on are on this disk
    }
    ~FailingDisk()
    {
        sqlite3_vfs_unregister(&vfs);
        current = nullptr;
    }
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    void failAfter(int writes, int failure)
    {
        writesLeft = writes;
        failureCode = failure;
    }
    void mend() { writesLeft = -1; }
    int failures() const { return failed; }

private:
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* openedFlags)
    {
        FailingDisk& disk = *current;
        const int result = disk.system->xOpen(disk.system, name, file, flags, openedFlags);
        if (result != SQLITE_OK || !file->pMethods)
            return result;
        // The system's own file, with only its write taken over. Files of a few kinds have methods of their own.
        auto taken = std::ranges::find(disk.methods, file->pMethods, &Methods::system);
        if (taken == disk.methods.end()) {
            taken = disk.methods.insert(taken, {file->pMethods, std::make_unique<sqlite3_io_methods>(*file->pMethods)});
            taken->ours->xWrite = write;
        }
        file->pMethods = taken->ours.get();
        return result;
    }

    static int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset)
    {
        FailingDisk& disk = *current;
        if (disk.writesLeft == 0) {
            ++disk.failed;
            return disk.failureCode;
        }
        if (disk.writesLeft > 0)
            --disk.writesLeft;
        const auto taken = std::ranges::find_if(
            disk.methods, [file](const Methods& methods) { return methods.ours.get() == file->pMethods; });
        return taken->system->xWrite(file, bytes, size, offset);
    }

    struct Methods {
        const sqlite3_io_methods* system;
        std::unique_ptr<sqlite3_io_methods> ours; ///< apart, so that it stays where open files point to it
    };

    static inline FailingDisk* current = nullptr;
    sqlite3_vfs* system;
    sqlite3_vfs vfs;
    std::vector<Methods> methods;
    int writesLeft = -1; ///< none fail while it is negative
    int failureCode = SQLITE_FULL;
    int failed = 0;
};

TEST(CloudDiskFailureTest, EveryFailedWriteIsAnsweredAndLoggedAsItsCauseAndLosesNothing)
{
    FailingDisk disk;
    const TemporaryFolder folder;
    cloud::Store store(folder.path() + "/cloud.db");
    const auto ask = [&store](const std::string& method, const std::string& place, const char* key = nullptr) {
        const cloud::Reply reply =
            cloud::answer(store, method, "/1.1/classes/" + place, method == "POST" ? R"({"Name":"a"})" : "",
                          key ? std::optional<std::string_view>(key) : std::nullopt);
        return reply.status;
    };
    const cloud::Table& codes = cloud::tables::GIFT_CODE;
    const auto rowOf = [&](const std::string& code) {
        const cloud::Query byCode{.conditions = {{codes.findField("Code"), cloud::Query::Relation::Equal, code}}};
        const auto rows = store.find(codes, byCode);
        return rows.empty() ? "" : std::get<std::string>(rows[0][codes.findField("objectId") - codes.fields.data()]);
    };

    const std::pair<int, const char*> causes[]{{SQLITE_FULL, "database or disk is full"},
                                               {SQLITE_IOERR_WRITE, "disk I/O error"}};
    int number = 0;
    for (const auto& [failure, cause] : causes) {
        for (const std::string method : {"POST", "DELETE"}) {
            // Each write of the request fails in turn, until the request needs no more writes than go through.
            for (int writes = 0;; ++writes) {
                const std::string code = "C" + std::to_string(++number);
                ASSERT_EQ(cloud::addGiftCode(store, {code, 7, 0, 30}), "");
                const std::string row = "GiftCode/" + rowOf(code);
                const std::int64_t players = store.count(cloud::tables::PLAYER, {});
                const std::string shown = method + " " + cause + " after " + std::to_string(writes) + " writes";

                disk.failAfter(writes, failure);
                testing::internal::CaptureStderr();
                const int status = method == "POST" ? ask("POST", "Player") : ask("DELETE", row, "claim");
                const std::string log = testing::internal::GetCapturedStderr();
                disk.mend();

                const bool failed = status == 500;
                EXPECT_TRUE(failed || status == (method == "POST" ? 201 : 200)) << shown << ": " << status;
                EXPECT_EQ(log, failed ? std::string("the back end's database failed: ") + cause + "\n" : "") << shown;
                if (method == "POST") {
                    EXPECT_EQ(store.count(cloud::tables::PLAYER, {}), players + (failed ? 0 : 1)) << shown;
                } else {
                    // Whoever sends the delete next, with the key or another, finds the code as the answer said.
                    EXPECT_EQ(ask("DELETE", row, failed ? "other" : "claim"), 200) << shown;
                }
                if (!failed)
                    break;
            }
        }
    }
    EXPECT_GT(disk.failures(), 4) << "every request met a failing write at least once";
}

} // namespace
