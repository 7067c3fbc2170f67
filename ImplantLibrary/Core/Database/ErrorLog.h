#pragma once

#include <string>

#include "SQLite/IError.h"

namespace ImplantLibrary {

// The implant database's reports of the SQLite wrapper, one line each on the standard output: "erreur
// query " and the message for a statement's failure, "erreur" directly followed by the message for the
// database's own. Statement texts are never written (a statement of the file's creation carries the
// log-in password), and the wrapper's messages hold no bound value.
//
// While held, reports are kept instead of written: the connection to the file tells what went wrong
// as its failure's reason, which the implant manager shows and logs, rather than as lines nobody reads.
class ErrorLog : public Orvane::DataModule::SQLiteModule::IError {
public:
    void error(Orvane::DataModule::SQLiteModule::Database& database, Orvane::DataModule::SQLiteModule::Query& query,
               const std::string& text) override;
    void error(Orvane::DataModule::SQLiteModule::Database& database, const std::string& text) override;

    // Holding starts with no report kept; releasing writes nothing of what was kept.
    void Hold(bool hold);
    // The last report kept while held (its text alone), empty without one.
    const std::string& LastHeld() const { return m_LastHeld; }

private:
    void Write(const std::string& line, const std::string& text);

    bool m_Held = false;
    std::string m_LastHeld;
};

} // namespace ImplantLibrary
