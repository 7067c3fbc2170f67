#include "FileUtils/FileLogger.h"

#include "FileUtils/FileUtilsUTF8.h"
#include "FileUtils/LoggerFileOutputter.h"
#include "FileUtils/ZipMemoryFile.h"
#include "TraceLog/Mutex.h"
#include "TraceLog/TextRoutines.h"
#include "Win32/FileReplace.h"

#include <minizip/zip.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace Foundations::TraceLog {
namespace {

Orvane::Mutex& LoggerLock() {
    static Orvane::Mutex lock;
    return lock;
}

std::string Slashed(std::string text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

std::string Trim(const std::string& text) {
    const char* blanks = " \r\n\t";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string Extension(const std::string& path) {
    const std::string extension = FileUtilsUTF8::GetExtension(path);
    return extension.empty() ? std::string() : "." + extension;
}

std::string WithExtension(const std::string& path, const std::string& extension) {
    const std::string old = Extension(path);
    return path.substr(0, path.size() - old.size()) + extension;
}

// Drops the newest `keep - 1` of the sorted files and answers the rest.
std::vector<std::string> OlderThanKept(std::vector<std::string> files, int32_t keep) {
    std::sort(files.begin(), files.end());
    const size_t kept = keep > 1 ? static_cast<size_t>(keep - 1) : 0;
    files.resize(files.size() > kept ? files.size() - kept : 0);
    return files;
}

} // namespace

struct FileLogger::State {
    std::unique_ptr<Private::LoggerFileOutputter> outputter;
    std::string folder;
    std::string baseName;
    bool textForm = true;
    Counts counts{0, 0};
    bool enabled = true;
    std::map<int32_t, int32_t> thresholds;

    std::vector<std::string> LogFiles(const std::string& current) const {
        std::vector<std::string> listed;
        FileUtilsUTF8::ListFiles(folder, listed);
        const std::string prefix = ToLower(Slashed(FileUtilsUTF8::JoinPath(folder, baseName)));
        const std::string today = ToLower(Slashed(current));
        std::vector<std::string> files;
        for (const std::string& native : listed) {
            const std::string path = AnsiToUtf8OrInput(native);
            const std::string lower = ToLower(Slashed(path));
            if (lower.find(prefix) != std::string::npos && lower != today)
                files.push_back(path);
        }
        return files;
    }

    void Housekeeping(const std::string& current) {
        const std::string extension = Extension(current);
        std::vector<std::string> sameForm;
        for (const std::string& file : LogFiles(current)) {
            if (ToLower(Extension(file)) == ToLower(extension))
                sameForm.push_back(file);
        }
        for (const std::string& file : OlderThanKept(sameForm, counts.zipKeep)) {
            const std::string archive = WithExtension(file, ".zip");
            if (FileUtilsUTF8::Exists(archive))
                FileUtilsUTF8::RemoveFile(archive);
            if (PackFile(archive, file))
                FileUtilsUTF8::RemoveFile(file);
        }
        std::vector<std::string> kept;
        for (const std::string& file : LogFiles(current)) {
            const std::string listed = Extension(file);
            if (listed == extension || listed == ".zip")
                kept.push_back(file);
        }
        for (const std::string& file : OlderThanKept(kept, counts.keep))
            FileUtilsUTF8::RemoveFile(file);
    }
};

FileLogger::FileLogger(const std::string& folder, const std::string& baseName, bool textForm, Counts counts)
    : m_State(std::make_unique<State>()) {
    m_State->folder = folder;
    m_State->baseName = baseName;
    m_State->textForm = textForm;
    m_State->counts = counts;
    m_State->Housekeeping(DayFilePath());
    EnableCritical();
    EnableError();
    EnableWarning();
    DisableInformation();
    DisableVerbose();
}

FileLogger::~FileLogger() = default;

std::string FileLogger::DayFilePath() const {
    return FileUtilsUTF8::JoinPath(m_State->folder, m_State->baseName + "_" + GetDateText()) +
           (m_State->textForm ? ".log" : ".csv");
}

std::string FileLogger::Escape(const std::string& text) {
    std::string out;
    bool pending = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!out.empty())
                pending = true;
            continue;
        }
        if (pending)
            out += ' ';
        pending = false;
        out += c == ';' ? '|' : c;
    }
    return out;
}

void FileLogger::Write(const LogEntry& entry, int32_t verbosity) {
    if (verbosity == DefaultVerbosity)
        verbosity = SeverityDefaultVerbosity(entry.GetSeverity());
    if (!IsLogged(entry.GetSeverity(), verbosity))
        return;
    Orvane::ScopedLock lock(LoggerLock());
    const std::string path = DayFilePath();
    if (!m_State->outputter || m_State->outputter->GetDayFilePath() != path)
        m_State->outputter = std::make_unique<Private::LoggerFileOutputter>(m_State->textForm, path);
    Private::LoggerFileOutputter& outputter = *m_State->outputter;
    if (!outputter.IsOpen())
        return;
    const std::string id = IntToText(entry.GetId());
    const char* severity = SeverityName(entry.GetSeverity());
    std::string text;
    if (m_State->textForm) {
        text = "[" + GetUtcTimestamp() + "] [" + id + "] [" + severity + "] [" + Escape(entry.GetSource()) +
               "] [" + Escape(entry.GetContext()) + "] ";
        const std::string message = Trim(entry.GetMessage());
        // A message of several lines keeps them as they are, its first on the header's line: begun on
        // a line of its own, the record had read as an empty one followed by lines of no record.
        if (message.find_first_of("\r\n") != std::string::npos)
            text += message + "\n";
        else
            text += Escape(message) + "\n";
    } else {
        text = GetDateText() + ";" + GetTimeText() + ";" + severity + ";" + Escape(entry.GetSource()) + ";" +
               Escape(entry.GetContext()) + ";" + Escape(entry.GetMessage()) + ";" + id + "\n";
    }
    outputter.Write(text);
}

bool FileLogger::IsEnabled() {
    Orvane::ScopedLock lock(LoggerLock());
    return m_State->enabled;
}

void FileLogger::Enable() {
    Orvane::ScopedLock lock(LoggerLock());
    m_State->enabled = true;
}

void FileLogger::Disable() {
    Orvane::ScopedLock lock(LoggerLock());
    m_State->enabled = false;
}

void FileLogger::SetThreshold(int32_t severity, int32_t threshold) {
    Orvane::ScopedLock lock(LoggerLock());
    m_State->thresholds[severity] = threshold;
}

int32_t FileLogger::GetThreshold(int32_t severity) {
    Orvane::ScopedLock lock(LoggerLock());
    return m_State->thresholds[severity];
}

bool FileLogger::PackFile(const std::string& archive, const std::string& file) {
    std::string name;
    FileUtilsUTF8::GetFileName(file, name);
    const std::string entryName = Utf8ToOemOrInput(name);

    // The archive is put together in memory and replaces the file whole: a failure on the way leaves
    // the archive that was there as it was.
    FileUtilsUTF8::ZipMemoryFile memory;
    const bool existing = FileUtilsUTF8::Exists(archive);
    if (existing && !FileUtilsUTF8::ReadFileToString(archive, memory.Bytes()))
        return false;
    zipFile zip = memory.OpenZip(existing);
    if (!zip)
        return false;
    zip_fileinfo info{};
    bool packed = zipOpenNewFileInZip(zip, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                      Z_DEFLATED, Z_DEFAULT_COMPRESSION) == ZIP_OK;
    std::string content;
    packed = packed && Platform::Win32::ReadFileContents(file, content, UINT32_MAX) &&
             zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK;
    packed = zipCloseFileInZip(zip) == ZIP_OK && packed;
    packed = zipClose(zip, nullptr) == ZIP_OK && packed;
    return packed && FileUtilsUTF8::WriteStringToFile(archive, memory.Bytes());
}

} // namespace Foundations::TraceLog
