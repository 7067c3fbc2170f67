#pragma once

#include "SQLite/IError.h"

namespace ImplantLibrary {

// The implant database's reports of the SQLite wrapper, one line each on the standard output: "erreur
// query " and the message for a statement's failure, "erreur" directly followed by the message for the
// database's own. Statement texts are never written (a statement of the file's creation carries the
// log-in password), and the wrapper's messages hold no bound value.
class ErrorLog : public Orvane::DataModule::SQLiteModule::IError {
public:
    void error(Orvane::DataModule::SQLiteModule::Database& database, Orvane::DataModule::SQLiteModule::Query& query,
               const std::string& text) override;
    void error(Orvane::DataModule::SQLiteModule::Database& database, const std::string& text) override;
};

} // namespace ImplantLibrary
