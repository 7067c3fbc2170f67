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

namespace ImplantLibrary {

namespace {

using Orvane::DataModule::DataAdapterModule::ZipModule::ZipArchiveReader;
using Orvane::DataModule::DataAdapterModule::ZipModule::ZipArchiveWriter;

const char* const ArchiveEntryName = "userCatalog.xml";
// A personal archive holds catalogues: far less than this.
constexpr uint64_t MaxArchiveSize = uint64_t(256) << 20;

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

// The entry's bytes as UTF-8 text: UTF-16 after its byte order mark converted, a UTF-8 mark dropped.
bool AsUtf8(const std::string& bytes, std::string& text) {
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
    text = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
    return true;
}

// The lines of the text joined without their line ends.
std::string JoinedLines(const std::string& text) {
    std::string joined;
    joined.reserve(text.size());
    for (const char c : text) {
        if (c != '\n' && c != '\r') {
            joined.push_back(c);
        }
    }
    return joined;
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
    std::vector<std::pair<std::string, std::string>> entries;
    // Whether the archive names a catalogue entry, read or not.
    bool catalogue = false;
    if (!reader.IsOpen()) {
        problem(zipped ? wxGetTranslation("is a damaged zip archive") : wxGetTranslation("is not a zip archive"));
        return true;
    }
    if (!reader.ReadAll(entries)) {
        // One entry that does not read (enciphered, damaged): the others one by one, each by a name no
        // other entry shares (names are looked up without regard to letter case).
        entries.clear();
        std::vector<std::string> names;
        reader.ListNames(names);
        const auto lower = [](std::string text) {
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
            return text;
        };
        for (const std::string& name : names) {
            const auto same = [&](const std::string& other) { return lower(other) == lower(name); };
            std::string content;
            if (std::count_if(names.begin(), names.end(), same) == 1 && reader.ReadEntry(name, content)) {
                entries.emplace_back(name, std::move(content));
            } else if (EndsWith(name, ".xml")) {
                problem(wxGetTranslation("cannot be read"), name);
                catalogue = true;
            }
        }
    }
    for (const auto& [name, content] : entries) {
        std::string text;
        if (!EndsWith(name, ".xml")) {
            continue;
        }
        catalogue = true;
        if (AsUtf8(content, text)) {
            m_Entries.push_back({name, JoinedLines(text), archive});
        } else {
            problem(wxGetTranslation("cannot be read"), name);
        }
    }
    if (!catalogue) {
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
