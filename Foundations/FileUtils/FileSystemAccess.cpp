#include "FileUtils/FileSystemAccess.h"

#include "FileUtils/FileToMemory.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "FileUtils/FileXmlContentCache.h"
#include "FileUtils/TemporaryFile.h"
#include "TraceLog/TextRoutines.h"

#include <sys/stat.h>

#include <cstring>

namespace FileSystemAccess {
namespace {

FileXmlContentCache& Cache() {
    static FileXmlContentCache cache;
    return cache;
}

std::string Utf8Path(const wxFileName& file) {
    return file.GetFullPath().utf8_string();
}

bool TouchFile(const wxFileName& file) {
    return ::utimensat(AT_FDCWD, Utf8Path(file).c_str(), nullptr, 0) == 0;
}

} // namespace

Orvane::Mutex& GetLock() {
    static Orvane::Mutex lock;
    return lock;
}

bool Read(const wxFileName& file, Portability::XmlStream& out) {
    Orvane::ScopedLock lock(GetLock());
    return ReadFile(file, out);
}

bool Write(const wxFileName& file, const Portability::XmlStream& text) {
    Orvane::ScopedLock lock(GetLock());
    return WriteFile(file, text);
}

void SetCacheSize(uint64_t limit) {
    Orvane::ScopedLock lock(GetLock());
    if (limit != 0)
        Cache().SetLimit(limit);
    else
        Cache().Clear();
}

bool ReadFile(const wxFileName& file, Portability::XmlStream& out) {
    if (!file.IsOk())
        return false;
    const std::string path = Utf8Path(file);
    if (!FileUtilsUTF8::Exists(path) || FileUtilsUTF8::IsDirectory(path))
        return false;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    if (status.st_size == 0) {
        out = Portability::XmlStream();
        return true;
    }
    std::string bytes;
    if (!FileUtilsUTF8::ReadFileToString(path, bytes))
        return false;
    out = Portability::XmlStream(bytes);
    return true;
}

bool WriteFile(const wxFileName& file, const Portability::XmlStream& text) {
    if (!file.IsOk() || file.GetFullName().empty())
        return false;
    const std::string& bytes = text.GetText();
    return FileUtilsUTF8::TemporaryFile::WriteWhole(Utf8Path(file), bytes.data(), bytes.size(), "XMLTemp.",
                                                    ".part");
}

bool ReadText(const wxFileName& file, wxString& out) {
    Portability::XmlStream stream;
    if (!ReadFile(file, stream))
        return false;
    const std::string& bytes = stream.GetText();
    const std::string text(bytes.c_str(), std::strlen(bytes.c_str()));
    if (!TraceLog::IsUtf8(text))
        return false;
    out = wxString::FromUTF8(text.data(), text.size());
    return true;
}

bool WriteText(const wxFileName& file, const wxString& text) {
    return WriteFile(file, Portability::XmlStream(text.utf8_string()));
}

bool ReadCached(const wxFileName& file, wxString& out) {
    FileXmlContentCache& cache = Cache();
    cache.Purge();
    if (const FileXmlContent* entry = cache.Find(file)) {
        out = entry->GetContent();
        cache.Store(FileXmlContent(*entry));
        return true;
    }
    wxString text;
    if (!ReadText(file, text))
        return false;
    out = text;
    cache.Store(FileXmlContent(file, text));
    return true;
}

bool WriteCached(const wxFileName& file, const wxString& text) {
    FileXmlContentCache& cache = Cache();
    cache.Purge();
    if (const FileXmlContent* entry = cache.Find(file)) {
        if (entry->GetContent() == text && TouchFile(file)) {
            // The entry follows the file's new time, else the next purge would drop it.
            cache.Store(FileXmlContent(file, text));
            return true;
        }
    }
    if (!WriteText(file, text))
        return false;
    cache.Store(FileXmlContent(file, text));
    return true;
}

} // namespace FileSystemAccess
