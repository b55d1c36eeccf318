/*
 * Compares how long three player queries take among a million rows and among a thousand. One
 * recursive SQL statement fills each database, and every query then goes through cloud::answer on
 * both stores, round after round. The median of the ratios is reported, so a few disturbed rounds
 * hardly matter.
 */
#include "bench/Bench.h"
#include "cloud/Api.h"
#include "cloud/Store.h"

namespace bench {

namespace {

constexpr int ROUNDS = 301;

/// A database of that many players, a third of whom have a survival time.
std::string populated(std::int64_t players)
{
    std::string file = scratchFolder() + "/cloud.db";
    // Comes first, since the insert below needs the Player table to exist.
    const cloud::Store schema(file);
    cloud::Sqlite database(file);
    // SQLite reads a negative size as KiB, so this allows a cache of about 400 MB for the large
    // insert.
    database.run("PRAGMA cache_size = -400000");
    // The multipliers scatter the values, so that rows are not stored in the order the queries ask
    // for, yet each run gets the same ones: the first three Scores are 7919, 15838 and 23757.
    database.run(R"(
        WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?)
        INSERT INTO Player (objectId, createdAt, updatedAt, Name, LV, Score, GearScore, Team, SurviveTime)
        SELECT printf('%024d', n), '2025-01-15T12:00:00.000Z', '2025-01-15T12:00:00.000Z', '5YuH5pWi55qE6aqR5aOrAA==',
               n % 200, n * 7919 % 100003, n * 104729 % 20011, '2637833,2637906,2637979', iif(n % 3, NULL, n * 31 % 3001)
        FROM numbers)",
                 {players});
    return file;
}

} // namespace

void cloudQueries(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state) {
        cloud::Store few(populated(1000));
        cloud::Store many(populated(1000000));
        // Below HTTP, whose fixed cost would flatter the ratio.
        for (const auto& [name, query] :
             {std::pair{"opponent", R"(where={"GearScore":{"$gte":9000}}&&order=GearScore&&limit=1)"},
              {"total list", "order=-Score,-GearScore&&limit=100"},
              {"survival list", "order=-SurviveTime,-GearScore&&limit=100"}}) {
            const std::string target = std::string("/1.1/classes/Player?") + query;
            const auto time = [&](cloud::Store& store) {
                return millisecondsFor([&] {
                    if (cloud::answer(store, "GET", target, "").status != 200)
                        state.SkipWithError("the query was refused");
                });
            };
            std::vector<double> ratios(ROUNDS);
            for (double& ratio : ratios)
                ratio = time(many) / time(few);
            state.counters[std::string(name) + " among 1,000,000, times among 1,000 (goal: at most 2)"] =
                median(ratios);
        }
    }
}

} // namespace bench
