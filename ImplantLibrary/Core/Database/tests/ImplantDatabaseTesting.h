#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/log.h>

#include "Database/CImplantLibraryDataBase.h"
#include "ScopedTempDir.h"

namespace ImplantTest {

// The key of the tests' files. The log-in password is a setting that takes the key's value. Both hold
// quotes and SQL, which must stay plain text. Neither is ever printed by a test.
extern const char* const Key;
extern const char* const Password;

// The text as an SQL literal, quotes doubled.
std::string Literal(const std::string& text);

// The statements run by the sqlcipher program on the file with the key (the rows it prints, the
// separator between columns, one line each, without the last line end); "" after a failure, which is
// reported as a test failure with the program's message (never its arguments).
std::string Sqlcipher(const std::string& path, const std::string& key, const std::string& sql,
                      const std::string& separator = "|");

// Every record the toolkit's log receives while it lives, whatever its level; records of other threads
// arrive when Text runs on the main thread.
class LogRecords : public wxLog {
public:
    LogRecords();
    ~LogRecords() override;
    // The records so far, one a line.
    std::string Text();
    // The level of the first record holding the text; -1 without one.
    int LevelOf(const std::string& text);

protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo& info) override;

private:
    wxLog* m_Previous;
    std::mutex m_Lock;
    std::string m_Text;
    std::vector<std::pair<wxLogLevel, std::string>> m_Records;
};

// A personal implant model of the given names, measures and colour.
Orvane::DataModule::ImplantModelDescription Model(const std::string& manufacturer, const std::string& brand,
                                                  const std::string& model, double length = 10.0,
                                                  double diameter = 4.0);
Orvane::DataModule::ImplantModelDescription SystemModel(const std::string& manufacturer, const std::string& brand,
                                                        const std::string& model, const std::string& version);

// A database file damaged in one way, and the reason SQLite gives when it refuses to open it.
struct DamagedFile {
    const char* name;
    std::string bytes;
    const char* reason;
};

// The ways the whole file of a database (more than a few pages of 1 KiB) is damaged on a disk or by a
// copy: cut to half, cut to its first page, without its last page, its last page overwritten, and bytes
// that were never a database, as many as it has.
std::vector<DamagedFile> DamagedFiles(const std::string& whole);

// A test with a folder of its own, the path of its database file and the facade; skipped without the
// sqlcipher program, which judges the file.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    // The facade's Open with the test's user, password and key.
    bool Open();
    // Sqlcipher on the test's file with the test's key.
    std::string Sql(const std::string& sql, const std::string& separator = "|") const;

    OrvaneTest::ScopedTempDir m_Folder;
    std::string m_Path;
    std::unique_ptr<ImplantLibrary::CImplantLibraryDataBase> m_Database =
        std::make_unique<ImplantLibrary::CImplantLibraryDataBase>();
};

} // namespace ImplantTest
