#include "Database/ErrorLog.h"

#include <cstdio>

namespace ImplantLibrary {
namespace {

// One write per line, so that lines of several threads do not mix.
void WriteLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

} // namespace

void ErrorLog::error(Orvane::DataModule::SQLiteModule::Database&, Orvane::DataModule::SQLiteModule::Query&,
                     const std::string& text) {
    WriteLine("erreur query " + text + "\n");
}

void ErrorLog::error(Orvane::DataModule::SQLiteModule::Database&, const std::string& text) {
    WriteLine("erreur" + text + "\n");
}

} // namespace ImplantLibrary
