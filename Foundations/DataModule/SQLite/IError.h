#pragma once

#include <string>

namespace Orvane::DataModule::SQLiteModule {

class Database;
class Query;

// Where the pooled database wrapper sends its failure reports; its owner installs one. The text is
// the report as made, a connection's own message passed as plain text.
class IError {
public:
    virtual ~IError() = default;
    // A failure of a query of the database.
    virtual void error(Database& database, Query& query, const std::string& text) = 0;
    // A failure of the database object itself (opening, deciphering, pool).
    virtual void error(Database& database, const std::string& text) = 0;
};

} // namespace Orvane::DataModule::SQLiteModule
