#include "Web/ImplantFileList.h"

#include <algorithm>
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

// The lines of the text joined without their line ends, in place.
std::string JoinedLines(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }),
               text.end());
    return text;
}

} // namespace

bool ImplantFileList::AddFile(const std::string& path) {
    if (!FileUtilsUTF8::Exists(path) || FileUtilsUTF8::IsDirectory(path)) {
        return false;
    }
    Entry entry{path, std::string(), path};
    if (!readLibraryFile(path, entry.text)) {
        return false;
    }
    m_Entries.push_back(std::move(entry));
    return true;
}

bool ImplantFileList::AddFolder(const std::string& folder) {
    if (!FileUtilsUTF8::IsDirectory(folder)) {
        return false;
    }
    for (const std::string& path : FilesOf(folder, "xml")) {
        if (!AddFile(path)) {
            m_Problems.push_back({path, wxGetTranslation("cannot be read").utf8_string()});
        }
    }
    for (const std::string& path : FilesOf(folder, "zip")) {
        AddZipEntries(path);
    }
    return true;
}

bool ImplantFileList::AddZipEntries(const std::string& archive) {
    if (!FileUtilsUTF8::Exists(archive) || FileUtilsUTF8::IsDirectory(archive)) {
        return false;
    }
    const auto problem = [this, &archive](const wxString& reason, const std::string& entry = std::string()) {
        m_Problems.push_back({entry.empty() ? archive : archive + ": " + entry, reason.utf8_string()});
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
    // Each entry on its own, one at a time, only the catalogue entries read and each within a bound:
    // one refused, damaged or too large entry keeps none of the others out. Every entry read at once,
    // the catalogue's or not and up to 256 MB each, had taken gigabytes for a small archive of zeros.
    // Whether the archive names a catalogue entry, taken or not.
    bool catalogue = false;
    const bool walked = reader.ReadEach(
        [](const std::string& name) { return EndsWith(name, ".xml"); }, MaxCatalogueEntryMegabytes << 20,
        [&](ZipEntryRead& entry) {
            if (entry.outcome == ZipEntryRead::Outcome::RefusedName) {
                // Whatever its extension: an archive that names a place outside itself is told.
                problem(RefusedNameReason(entry.name), ShownEntryName(entry.name));
                catalogue = catalogue || EndsWith(entry.name, ".xml");
                return;
            }
            catalogue = true;
            std::string text;
            if (entry.outcome == ZipEntryRead::Outcome::Read && AsUtf8(entry.content, text)) {
                m_Entries.push_back({entry.name, JoinedLines(std::move(text)), archive});
            } else if (entry.outcome == ZipEntryRead::Outcome::TooLarge) {
                problem(
                    wxString::Format(wxGetTranslation("is larger than %d MB, more than an implant catalogue "
                                                      "holds"),
                                     static_cast<int>(MaxCatalogueEntryMegabytes)),
                    ShownEntryName(entry.name));
            } else {
                problem(wxGetTranslation("cannot be read"), ShownEntryName(entry.name));
            }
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
