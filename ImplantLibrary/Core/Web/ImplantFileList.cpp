#include "Web/ImplantFileList.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include <wx/intl.h>
#include <wx/strconv.h>
#include <wx/string.h>

#include "Catalogue/FileEncrypt.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Win32/FileReplace.h"
#include "Zip/ZipArchiveReader.h"
#include "Zip/ZipArchiveWriter.h"
#include "Zip/ZipEntryName.h"

namespace ImplantLibrary {

namespace {

using Orvane::DataModule::DataAdapterModule::ZipModule::IsSafeZipEntryName;
using Orvane::DataModule::DataAdapterModule::ZipModule::ZipArchiveReader;
using Orvane::DataModule::DataAdapterModule::ZipModule::ZipArchiveWriter;
using Orvane::DataModule::DataAdapterModule::ZipModule::ZipEntryRead;

const char* const ArchiveEntryName = "userCatalog.xml";
// A personal archive holds catalogues: far less than this.
constexpr uint64_t MaxArchiveSize = uint64_t(256) << 20;
// The largest catalogue entry of an archive that is read: a catalogue of every model of a maker's whole
// library is a few MB.
constexpr uint64_t MaxCatalogueEntryMegabytes = 32;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The folder's plain files, hidden ones left out, whose names end in the extension (letter case not
// counting, as the platform's listing matches), in name order.
std::vector<std::string> FilesOf(const std::string& folder, const std::string& extension) {
    std::vector<std::string> found;
    FileUtilsUTF8::ListFilesWithExtension(folder, extension, found);
    std::vector<std::string> files;
    for (const std::string& path : found) {
        std::string name;
        if (FileUtilsUTF8::GetFileName(path, name) && !name.empty() && name.front() != '.' &&
            !FileUtilsUTF8::IsDirectory(path)) {
            files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The entry's bytes as UTF-8 text: UTF-16 after its byte order mark converted, a UTF-8 mark dropped. The
// bytes are taken, so that the text is no copy of them.
bool AsUtf8(std::string& bytes, std::string& text) {
    const auto starts = [&bytes](const char* mark) { return bytes.compare(0, 2, mark, 2) == 0; };
    if (bytes.size() >= 2 && (starts("\xFF\xFE") || starts("\xFE\xFF"))) {
        const bool little = starts("\xFF\xFE");
        const wxString converted(bytes.data() + 2, little ? static_cast<const wxMBConv&>(wxMBConvUTF16LE())
                                                          : static_cast<const wxMBConv&>(wxMBConvUTF16BE()),
                                 bytes.size() - 2);
        if (converted.empty() && bytes.size() > 2) {
            return false;
        }
        text = converted.utf8_string();
        return true;
    }
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        bytes.erase(0, 3);
    }
    text = std::move(bytes);
    return true;
}

// Why an entry's name is refused, for the user: a name that climbs out of the archive or starts at a
// root, or one that cannot be a name at all (empty, holding a NUL, or too long: its part that was read
// is a safe name).
wxString RefusedNameReason(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos || IsSafeZipEntryName(name)) {
        return wxGetTranslation("a name that cannot be used");
    }
    return wxGetTranslation("a name that leads outside the archive");
}

// An entry's name as the user is shown it: a name that is not UTF-8 with its other bytes as "?",
// control characters as "?".
std::string ShownEntryName(const std::string& name) {
    std::string shown = wxString::FromUTF8(name.data(), name.size()).utf8_string();
    if (shown.empty() && !name.empty()) {
        shown = name;
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                c = '?';
            }
        }
    }
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = '?';
        }
    }
    return shown;
}

// The lines of the text joined without their line ends, in place. The line ends are looked for with the C
// library's search, which takes an entry of many megabytes at the memory's speed.
std::string JoinedLines(std::string text) {
    const auto next = [&text](std::size_t from) {
        const char* start = text.data() + from;
        const std::size_t rest = text.size() - from;
        const void* lf = std::memchr(start, '\n', rest);
        const void* cr =
            std::memchr(start, '\r', lf != nullptr ? static_cast<const char*>(lf) - start : rest);
        const void* found = cr != nullptr ? cr : lf;
        return found == nullptr ? text.size()
                                : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    };
    std::size_t kept = next(0);
    for (std::size_t at = kept; at < text.size();) {
        const std::size_t end = next(at + 1);
        std::memmove(&text[kept], text.data() + at + 1, end - at - 1);
        kept += end - at - 1;
        at = end;
    }
    text.resize(kept);
    return text;
}

// The catalogue file read as a library file; false when it is missing or does not read.
bool ReadCatalogueFile(const std::string& path, ImplantFileList::Entry& entry) {
    entry = {path, std::string(), path};
    return FileUtilsUTF8::Exists(path) && !FileUtilsUTF8::IsDirectory(path) &&
           readLibraryFile(path, entry.text);
}

// A visitor that keeps what it is handed in the list's own vectors.
ImplantFileList::Visitor Keeping(std::vector<ImplantFileList::Entry>& entries,
                                 std::vector<ImplantFileList::Problem>& problems) {
    return {[&entries](ImplantFileList::Entry& entry, double) { entries.push_back(std::move(entry)); },
            [&problems](const ImplantFileList::Problem& problem, double) { problems.push_back(problem); }};
}

} // namespace

bool ImplantFileList::AddFile(const std::string& path) {
    Entry entry;
    if (!ReadCatalogueFile(path, entry)) {
        return false;
    }
    m_Entries.push_back(std::move(entry));
    return true;
}

bool ImplantFileList::AddFolder(const std::string& folder) {
    return VisitFolder(folder, Keeping(m_Entries, m_Problems));
}

bool ImplantFileList::AddZipEntries(const std::string& archive) {
    return VisitZipEntries(archive, Keeping(m_Entries, m_Problems));
}

bool ImplantFileList::VisitFolder(const std::string& folder, const Visitor& visit) {
    if (!FileUtilsUTF8::IsDirectory(folder)) {
        return false;
    }
    const std::vector<std::string> catalogues = FilesOf(folder, "xml");
    const std::vector<std::string> archives = FilesOf(folder, "zip");
    const std::size_t files = catalogues.size() + archives.size();
    const double share = files == 0 ? 0.0 : 1.0 / static_cast<double>(files);
    for (const std::string& path : catalogues) {
        Entry entry;
        if (ReadCatalogueFile(path, entry)) {
            visit.source(entry, share);
        } else {
            visit.problem({path, wxGetTranslation("cannot be read").utf8_string()}, share);
        }
    }
    for (const std::string& path : archives) {
        VisitZipEntries(path, visit, share);
    }
    return true;
}

bool ImplantFileList::VisitZipEntries(const std::string& archive, const Visitor& visit, double share) {
    if (!FileUtilsUTF8::Exists(archive) || FileUtilsUTF8::IsDirectory(archive)) {
        return false;
    }
    // The share of the archive not handed on yet: what a problem of the whole archive leaves unread.
    double left = share;
    const auto problem = [&](const wxString& reason, const std::string& entry = std::string(),
                             bool whole = true) {
        visit.problem({entry.empty() ? archive : archive + ": " + entry, reason.utf8_string()},
                      whole ? left : 0.0);
        left = whole ? 0.0 : left;
    };
    std::string bytes;
    if (!Platform::Win32::ReadFileContents(archive, bytes, MaxArchiveSize)) {
        problem(wxGetTranslation("cannot be read, or is too large for an implant archive"));
        return true;
    }
    // Every zip archive starts with a local file header (or, empty, with the end record).
    const bool zipped = bytes.compare(0, 2, "PK") == 0;
    ZipArchiveReader reader(std::move(bytes));
    if (!reader.IsOpen()) {
        problem(zipped ? wxGetTranslation("is a damaged zip archive") : wxGetTranslation("is not a zip archive"));
        return true;
    }
    const auto isCatalogue = [](const std::string& name) { return EndsWith(name, ".xml"); };
    // The catalogue entries the directory names, none of them read, for the share of each.
    std::size_t named = 0;
    reader.ReadEach(
        [&](const std::string& name) {
            named += isCatalogue(name) ? 1 : 0;
            return false;
        },
        0, [](ZipEntryRead&) {});
    const double entryShare = named == 0 ? 0.0 : share / static_cast<double>(named);
    // Each entry on its own, one at a time, only the catalogue entries read and each within a bound:
    // one refused, damaged or too large entry keeps none of the others out. Every entry read at once,
    // the catalogue's or not and up to 256 MB each, had taken gigabytes for a small archive of zeros;
    // and every catalogue entry of a folder's archives kept until all were read, gigabytes for a few
    // archives of honest entries of a few megabytes.
    // Whether the archive names a catalogue entry, taken or not.
    bool catalogue = false;
    const bool walked =
        reader.ReadEach(isCatalogue, MaxCatalogueEntryMegabytes << 20, [&](ZipEntryRead& entry) {
            if (entry.outcome == ZipEntryRead::Outcome::RefusedName) {
                // Whatever its extension: an archive that names a place outside itself is told.
                problem(RefusedNameReason(entry.name), ShownEntryName(entry.name), false);
                catalogue = catalogue || isCatalogue(entry.name);
                return;
            }
            catalogue = true;
            const double part = std::min(entryShare, left);
            left -= part;
            std::string text;
            if (entry.outcome == ZipEntryRead::Outcome::Read && AsUtf8(entry.content, text)) {
                Entry read{entry.name, JoinedLines(std::move(text)), archive};
                visit.source(read, part);
                return;
            }
            const wxString reason =
                entry.outcome == ZipEntryRead::Outcome::TooLarge
                    ? wxString::Format(
                          wxGetTranslation("is larger than %d MB, more than an implant catalogue holds"),
                          static_cast<int>(MaxCatalogueEntryMegabytes))
                    : wxGetTranslation("cannot be read");
            visit.problem({archive + ": " + ShownEntryName(entry.name), reason.utf8_string()}, part);
        });
    if (!walked) {
        problem(wxGetTranslation("is a damaged zip archive"));
    } else if (!catalogue) {
        problem(wxGetTranslation("holds no implant catalogue (no .xml entry)"));
    }
    return true;
}

bool ImplantFileList::WriteZip(const std::string& archive) const {
    if (m_Entries.empty()) {
        return false;
    }
    ZipArchiveWriter writer;
    const std::string& text = m_Entries.front().text;
    std::string bytes;
    return writer.IsOpen() && writer.AddCompressed(ArchiveEntryName, text.data(), text.size(), std::time(nullptr)) &&
           writer.Finish(bytes) && Platform::Win32::ReplaceFileContents(archive, bytes);
}

} // namespace ImplantLibrary
