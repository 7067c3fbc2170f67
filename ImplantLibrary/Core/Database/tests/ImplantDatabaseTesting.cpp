/*
 * Gives the database tests two views of one encrypted file: the facade under test opens it through
 * DatabaseTest::Open, while Sql hands the same path and key to the sqlcipher program, so what the
 * facade wrote is judged by an independent reader. Literal turns test values into SQL text for
 * those calls. Model and SystemModel make descriptions with predictable measures, DamagedFiles
 * makes broken copies of a file's bytes, and LogRecords stands in as the log target while it
 * lives. SetUp has to run before Open or Sql, because it chooses the path both use.
 */
#include "ImplantDatabaseTesting.h"

#include "ExternalTool.h"

#include <random>

namespace ImplantTest {

const char* const Key = "test key: it's \"quoted\"; DROP TABLE user; --";
const char* const Password = Key;

// A quote inside the text would end the literal early, so it's becomes 'it''s'; other characters
// pass through as they are.
std::string Literal(const std::string& text) {
    std::string literal = "'";
    for (const char c : text) {
        literal += c == '\'' ? std::string("''") : std::string(1, c);
    }
    return literal + "'";
}

std::string Sqlcipher(const std::string& path, const std::string& key, const std::string& sql,
                      const std::string& separator) {
    const OrvaneTest::ToolResult result = OrvaneTest::RunTool(
        {"sqlcipher", "-batch", "-bail", "-separator", separator, "-cmd", "PRAGMA key = " + Literal(key) + ";", path,
         sql},
        OrvaneTest::ToolErrors::Capture);
    if (!result.Succeeded()) {
        ADD_FAILURE() << "sqlcipher failed: " << result.output;
        return std::string();
    }
    std::string output = result.output;
    // Takes off one line end at most, so two rows come back as "1|a\n2|b" and compare directly
    // with a literal in a test.
    if (!output.empty() && output.back() == '\n') {
        output.pop_back();
    }
    return output;
}

// SetActiveTarget returns the target it replaces. It is kept for the destructor, so nested objects
// must end in the reverse order of their making.
LogRecords::LogRecords() : m_Previous(wxLog::SetActiveTarget(this)) {}

LogRecords::~LogRecords() {
    wxLog::SetActiveTarget(m_Previous);
}

std::string LogRecords::Text() {
    // Flushing comes before the lock: it can deliver waiting records to DoLogRecord, which takes
    // the same non-recursive mutex and would deadlock.
    wxLog::FlushActive();
    const std::lock_guard<std::mutex> guard(m_Lock);
    return m_Text;
}

void LogRecords::DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo&) {
    const std::lock_guard<std::mutex> guard(m_Lock);
    m_Text += text.utf8_string() + "\n";
    m_Records.emplace_back(level, text.utf8_string());
}

// Does not flush, so call Text first when the record may come from another thread. Levels start at
// 0, which leaves -1 free to mean not found.
int LogRecords::LevelOf(const std::string& text) {
    const std::lock_guard<std::mutex> guard(m_Lock);
    for (const auto& record : m_Records)
        if (record.second.find(text) != std::string::npos)
            return static_cast<int>(record.first);
    return -1;
}

// One diameter gives three: 4.0 becomes 3.5 at the lower end, 4.0 at the upper and 4.5 at the
// head. The length also serves as catalogue length, and the head length is 1.5.
Orvane::DataModule::ImplantModelDescription Model(const std::string& manufacturer, const std::string& brand,
                                                  const std::string& model, double length, double diameter) {
    return Orvane::DataModule::ImplantModelDescription(manufacturer, brand, model, "1", "1", "new", model + ".impl",
                                                       length, diameter - 0.5, diameter, 10, 20, 30, false, false,
                                                       false, length, diameter + 0.5, 1.5);
}

Orvane::DataModule::ImplantModelDescription SystemModel(const std::string& manufacturer, const std::string& brand,
                                                        const std::string& model, const std::string& version) {
    Orvane::DataModule::ImplantModelDescription description = Model(manufacturer, brand, model);
    description.m_SystemFlag = true;
    description.m_ModelVersion = version;
    return description;
}

std::vector<DamagedFile> DamagedFiles(const std::string& whole) {
    // A fixed seed, with a generator whose sequence the C++ standard defines, makes the noise the
    // same on every run.
    std::mt19937 random(20261231);
    std::string noise(whole.size(), '\0');
    for (char& byte : noise) {
        byte = static_cast<char>(random() & 0xFF);
    }
    const char* const malformed = "database disk image is malformed";
    // The file must be longer than 1024 bytes, or the subtraction wraps around. With 8192 bytes
    // the cuts leave 4096, 1024 and 7168, and the overwritten one stays at 8192. The first four
    // keep the beginning of the file, the noise does not, hence its different reason.
    return {
        {"cut to half", whole.substr(0, whole.size() / 2), malformed},
        {"cut to its first page", whole.substr(0, 1024), malformed},
        {"without its last page", whole.substr(0, whole.size() - 1024), malformed},
        {"its last page overwritten", whole.substr(0, whole.size() - 1024) + noise.substr(0, 1024), malformed},
        {"random bytes", noise, "file is encrypted or is not a database"},
    };
}

void DatabaseTest::SetUp() {
    // The skip returns from this function alone. A derived SetUp goes on after it with an empty
    // m_Path and has to ask IsSkipped itself.
    if (!OrvaneTest::HaveTool("sqlcipher")) {
        GTEST_SKIP() << "sqlcipher is not installed: the implant database cannot be judged";
    }
    m_Path = m_Folder.File("implantLibrary.db");
}

bool DatabaseTest::Open() {
    return m_Database->Open(m_Path, "anonymous", Password, Key);
}

std::string DatabaseTest::Sql(const std::string& sql, const std::string& separator) const {
    return Sqlcipher(m_Path, Key, sql, separator);
}

} // namespace ImplantTest
