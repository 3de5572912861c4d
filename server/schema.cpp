/*
 * Gives a new database its tables and turns away one whose version is higher than this code knows.
 * SQLite keeps `user_version` in the database itself: at 0 the script runs, and its last statement
 * sets it to 1. The primary keys carry rules that the queries lean on: one save and one transfer
 * code for a player, and one best for a player and mode, so that a REPLACE or an upsert meets the
 * old row.
 */
#include "server/schema.h"

#include <stdexcept>

#include "server/database.h"

namespace td::server {
namespace {

// Must equal the `user_version` that the script sets at its end. Were the script's number higher,
// a database made by this code would be turned away at the next start.
constexpr int schema_version = 1;

// Times are Unix seconds. A `standing` is a result turned so that less is better in every mode (see `Result`), and
// each ranking is an index read in order, so that its cost does not grow with the number of players.
constexpr Sql tables = R"sql(
    CREATE TABLE players (
        id        INTEGER PRIMARY KEY,
        secret    TEXT NOT NULL UNIQUE,
        name      TEXT NOT NULL UNIQUE,
        signature TEXT NOT NULL DEFAULT ''
    ) STRICT;

    CREATE TABLE saves (
        player   INTEGER PRIMARY KEY REFERENCES players,
        save     TEXT NOT NULL,
        saved_at INTEGER NOT NULL
    ) STRICT;

    CREATE TABLE transfer_codes (
        player     INTEGER PRIMARY KEY REFERENCES players,
        code       TEXT NOT NULL UNIQUE,
        expires_at INTEGER NOT NULL
    ) STRICT;

    CREATE TABLE bests (
        player     INTEGER NOT NULL REFERENCES players,
        mode       INTEGER NOT NULL,
        standing   REAL NOT NULL,
        reached_at INTEGER NOT NULL,
        PRIMARY KEY (player, mode)
    ) STRICT, WITHOUT ROWID;
    CREATE INDEX ranking ON bests (mode, standing, reached_at, player);

    CREATE TABLE leagues (
        id      INTEGER PRIMARY KEY,
        mode    INTEGER NOT NULL,
        seed    INTEGER NOT NULL,
        ends_at INTEGER NOT NULL,
        ended   INTEGER NOT NULL DEFAULT 0
    ) STRICT;
    CREATE INDEX running_leagues ON leagues (ends_at) WHERE NOT ended;

    CREATE TABLE entrants (
        league     INTEGER NOT NULL REFERENCES leagues,
        player     INTEGER NOT NULL REFERENCES players,
        standing   REAL,
        reached_at INTEGER,
        PRIMARY KEY (league, player)
    ) STRICT, WITHOUT ROWID;
    CREATE INDEX leagues_of_player ON entrants (player);

    CREATE TABLE mail (
        id      INTEGER PRIMARY KEY AUTOINCREMENT,
        player  INTEGER NOT NULL REFERENCES players,
        message TEXT NOT NULL,
        item    TEXT NOT NULL
    ) STRICT;
    CREATE INDEX mailboxes ON mail (player);

    CREATE TABLE play_logs (
        id          INTEGER PRIMARY KEY,
        player      INTEGER NOT NULL REFERENCES players,
        log         TEXT NOT NULL,
        received_at INTEGER NOT NULL
    ) STRICT;

    CREATE TABLE feedback (
        id          INTEGER PRIMARY KEY,
        name        TEXT NOT NULL,
        message     TEXT NOT NULL,
        received_at INTEGER NOT NULL
    ) STRICT;

    PRAGMA user_version = 1;
)sql";

}  // namespace

void prepare_schema(Database& database) {
    // SQLite creates tables and sets `user_version` within a transaction, so a script that fails
    // halfway leaves version 0 and no tables, and the next start can run it again.
    Transaction transaction(database);
    const int version = database.value<int>("PRAGMA user_version").value();
    if (version > schema_version) throw std::runtime_error("the database belongs to a later version of the server");
    // A database at version 1 is left as it is, so a change to the script alone does not reach
    // existing ones.
    if (version == 0) database.script(tables);
    transaction.commit();
}

}  // namespace td::server
