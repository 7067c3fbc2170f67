#include "Database/ErrorLog.h"

#include <cstdio>

namespace ImplantLibrary {
namespace {

// One write per line, so that lines of several threads do not mix.
void WriteLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

// The wrapper's database messages end with a line end of their own.
std::string WithoutLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

} // namespace

void ErrorLog::error(Orvane::DataModule::SQLiteModule::Database&, Orvane::DataModule::SQLiteModule::Query&,
                     const std::string& text) {
    Write("erreur query " + text + "\n", text);
}

void ErrorLog::error(Orvane::DataModule::SQLiteModule::Database&, const std::string& text) {
    Write("erreur" + text + "\n", text);
}

void ErrorLog::Hold(bool hold) {
    m_Held = hold;
    m_LastHeld.clear();
}

void ErrorLog::Write(const std::string& line, const std::string& text) {
    if (m_Held) {
        m_LastHeld = WithoutLineEnd(text);
        return;
    }
    WriteLine(line);
}

} // namespace ImplantLibrary
