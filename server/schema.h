#pragma once

namespace td::server {

class Database;

/// Creates the tables of a new database. Throws for one that a later version of the server wrote.
void prepare_schema(Database& database);

}  // namespace td::server
