/*
 * Collects the errors of one file and turns them into trace lines or a report file. Format and
 * IsReportText are two halves of one format: what the first writes, the second must recognise
 * before a later call replaces or deletes the file. Callers must therefore pass the same two
 * separators each time, or an earlier report counts as a foreign file and stays.
 */
#include "DataSet/DataErrors.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "Common/TextHelpers.h"
#include "DataSet/DataError.h"
#include "DataSet/DataErrorKind.h"
#include "DataSet/DataErrorSeverity.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "TraceLog/NxDebuggerString.h"
#include "Win32/FileReplace.h"

namespace Orvane::DataModule {

namespace {

constexpr std::size_t RuleWidth = 164;
// A report longer than this is no report of ours: one line per problem of one file stays far below.
constexpr long LargestReport = 16L * 1024 * 1024;

bool IsRegularFile(const std::string& path) {
    try {
        return FileUtilsUTF8::Exists(path) && !FileUtilsUTF8::IsDirectory(path);
    } catch (const std::exception&) {
        return false;
    }
}

// The whole file, when it is a regular file of a report's size.
bool ReadSmallFile(const std::string& path, std::string& content) {
    std::FILE* file = FileUtilsUTF8::OpenFile(path, "rb");
    if (file == nullptr) {
        return false;
    }
    content.clear();
    char buffer[8192];
    bool ok = true;
    for (;;) {
        const std::size_t read = std::fread(buffer, 1, sizeof buffer, file);
        content.append(buffer, read);
        // Checked after each block, so an oversized file is given up at most 8192 bytes past the
        // limit; the content then holds a partial read.
        if (content.size() > static_cast<std::size_t>(LargestReport)) {
            ok = false;
            break;
        }
        // A short block means the end of the file or a read error, and ferror tells which. A file
        // of exactly 8192 bytes takes a second read, which returns 0.
        if (read < sizeof buffer) {
            ok = std::ferror(file) == 0;
            break;
        }
    }
    std::fclose(file);
    return ok;
}

// Whether the file at the path is a report that a list with these separators wrote.
bool IsReportFile(const std::string& path, const std::string& separator, const std::string& fieldSeparator) {
    std::string content;
    return ReadSmallFile(path, content) && DataErrors::IsReportText(content, separator, fieldSeparator);
}

bool RemoveReportFile(const std::string& path) {
    try {
        return FileUtilsUTF8::RemoveFile(path);
    } catch (const std::exception&) {
        return false;
    }
}

// The fields a report line starts with: each severity and each kind as ToString fits them.
std::vector<std::string> FittedSeverities() {
    std::vector<std::string> texts;
    for (int32_t severity : {DataErrorSeverity::None, DataErrorSeverity::Error, DataErrorSeverity::Warning,
                             DataErrorSeverity::Information}) {
        texts.push_back(
            FitToWidth(DataErrorStatics::SeverityToString(severity), ' ', DataError::SeverityWidth));
    }
    return texts;
}

std::vector<std::string> FittedKinds() {
    std::vector<std::string> texts;
    // Counts through the kinds, so they must stay contiguous with CommandExecution last; a kind
    // added after it would be missing here and its report lines would go unrecognised.
    for (int32_t kind = DataErrorKind::None; kind <= DataErrorKind::CommandExecution; ++kind) {
        texts.push_back(FitToWidth(DataErrorStatics::KindToString(kind), ' ', DataError::KindWidth,
                                   DataError::CutSuffix));
    }
    return texts;
}

// The length of the one text of the list that starts the line at `position`; 0 when none does.
std::size_t MatchOneOf(const std::string& line, std::size_t position, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        if (line.compare(position, text.size(), text) == 0) {
            return text.size();
        }
    }
    // 0 can stand for no match because every fitted text is padded and so never empty.
    return 0;
}

bool IsReportLine(const std::string& line, const std::string& fieldSeparator) {
    static const std::vector<std::string> severities = FittedSeverities();
    static const std::vector<std::string> kinds = FittedKinds();
    // With "; " between the fields, the severity fills positions 0 to 9, the kind starts at 12 and
    // ends before 42, and there the line must stop or another separator follow. Each part is
    // matched before the position moves past it, so compare never starts beyond the end of the
    // line, where it would throw.
    std::size_t position = MatchOneOf(line, 0, severities);
    if (position == 0 || line.compare(position, fieldSeparator.size(), fieldSeparator) != 0) {
        return false;
    }
    position += fieldSeparator.size();
    const std::size_t kind = MatchOneOf(line, position, kinds);
    if (kind == 0) {
        return false;
    }
    position += kind;
    return position == line.size() || line.compare(position, fieldSeparator.size(), fieldSeparator) == 0;
}

} // namespace

// Holds the errors by pointer, so what Get returned stays valid while Add grows the vector.
struct DataErrors::Impl {
    std::vector<std::unique_ptr<DataError>> errors;
};

DataErrors::DataErrors() : m_Impl(std::make_unique<Impl>()) {}

DataErrors::~DataErrors() = default;

bool DataErrors::Add(DataError* error) {
    // Ownership passes at once: the caller must neither delete the error nor add it a second time.
    return Add(std::unique_ptr<DataError>(error));
}

bool DataErrors::Add(std::unique_ptr<DataError> error) {
    if (error == nullptr) {
        return false;
    }
    m_Impl->errors.push_back(std::move(error));
    return true;
}

std::size_t DataErrors::GetCount() const {
    return m_Impl->errors.size();
}

const DataError* DataErrors::Get(std::size_t index) const {
    return index < m_Impl->errors.size() ? m_Impl->errors[index].get() : nullptr;
}

bool DataErrors::HasErrors(int32_t severityMask) const {
    if (m_Impl->errors.empty()) {
        return false;
    }
    if ((severityMask & DataErrorSeverity::Any) != 0) {
        return true;
    }
    for (const auto& error : m_Impl->errors) {
        if ((error->GetSeverity() & severityMask) != 0) {
            return true;
        }
    }
    return false;
}

std::string DataErrors::Format(const std::string& separator, const std::string& fieldSeparator) const {
    std::string text;
    for (const auto& error : m_Impl->errors) {
        text += error->ToString(fieldSeparator);
        // Ends every entry, the last one too, because IsReportText refuses a text that does not
        // end with the separator.
        text += separator;
    }
    return text;
}

bool DataErrors::WriteReportFile(const std::string& path, const std::string& separator,
                                 const std::string& fieldSeparator) const {
    if (!IsFileReportEnabled() || path.empty()) {
        return false;
    }
    try {
        // An existing file has to read as a report first; one that is empty, too large or
        // unreadable does not, and blocks the write.
        if (FileUtilsUTF8::Exists(path) && !IsReportFile(path, separator, fieldSeparator)) {
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    return Platform::Win32::ReplaceFileContents(path, Format(separator, fieldSeparator));
}

bool DataErrors::UpdateReportFile(const std::string& path, const std::string& separator,
                                  const std::string& fieldSeparator) const {
    // The full mask makes this a plain test for a non-empty list, so even an error of severity
    // None leads to a report.
    if (HasErrors(DataErrorSeverity::Any)) {
        return WriteReportFile(path, separator, fieldSeparator);
    }
    if (!IsRegularFile(path) || !IsReportFile(path, separator, fieldSeparator)) {
        return true;
    }
    return RemoveReportFile(path);
}

bool DataErrors::LogErrors(const std::string& name, const std::string& fieldSeparator) const {
    NxDebuggerString channel(nullptr, -1, nullptr);
    return LogErrors(name, fieldSeparator, channel);
}

bool DataErrors::LogErrors(const std::string& name, const std::string& fieldSeparator,
                           NxDebuggerString& channel) const {
    if (m_Impl->errors.empty()) {
        return true;
    }
    const std::string rule(RuleWidth, '-');
    channel("\n");
    channel("%s\n", rule.c_str());
    channel("Data errors for '%s'\n", name.c_str());
    for (const auto& error : m_Impl->errors) {
        // The error's text goes in as an argument, not as the format, so a percent sign in it is
        // not taken for a placeholder.
        channel("\t%s\n", error->ToString(fieldSeparator).c_str());
    }
    channel("%s\n", rule.c_str());
    channel("\n");
    return true;
}

bool DataErrors::IsReportText(const std::string& text, const std::string& separator,
                              const std::string& fieldSeparator) {
    if (text.empty() || separator.empty() || !EndsWith(text, separator)) {
        return false;
    }
    // For two lines "A" and "B" with the separator "\n", the first ends at 1 and the next starts
    // at 2; that one ends at 3, and start becomes 4, the size, which ends the loop. One line that
    // fails refuses the whole text.
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(separator, start);
        if (!IsReportLine(text.substr(start, end - start), fieldSeparator)) {
            return false;
        }
        start = end + separator.size();
    }
    return true;
}

} // namespace Orvane::DataModule
