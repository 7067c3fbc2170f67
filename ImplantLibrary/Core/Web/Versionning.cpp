/*
 * Fetches the update server's list, folder trees and numbered library versions through
 * ImplantWebFTP, and installs the newer versions of a library. DownloadVersions drives the longest
 * path: for each version number it fetches the catalogue, then has the recursive DownloadFolder
 * write the version's tree below a StagingFolder. Once the last version has come,
 * StagedFilesAreSound reads what was staged and MoveInto renames it into the library's folder. The
 * staging folder goes with its object, whichever way the function ends. The downloads share
 * m_Failure, which each public one clears at its start and Failed then fills once.
 */
#include "Web/Versionning.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include <wx/log.h>

#include "Catalogue/FileEncrypt.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Manager/InterfaceManager.h"
#include "Manager/LibraryFolder.h"
#include "Web/ServerDocuments.h"
#include "Win32/FileReplace.h"
#include "XmlCodec/VantelTiXmlDocument.h"
#include "Zip/ZipArchiveReader.h"

namespace ImplantLibrary {

namespace {

namespace fs = std::filesystem;
using Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument;
using Orvane::DataModule::DataAdapterModule::ZipModule::ZipArchiveReader;

// Asked for first in each remote folder: the walk learns a folder's files and sub-folders from
// this document alone, not from a directory command of the server.
const char* const ListingName = "ImplList.xml";
// Folders nest far less deeply in a library; a listing that goes deeper is refused.
constexpr int MaxFolderDepth = 32;

// A text that parses but holds no root element is refused as well.
bool ParsesAsXml(const std::string& text) {
    VantelTiXmlDocument document;
    return document.ParseText(text) && document.RootElement() != nullptr;
}

// Only the last extension counts, so "Model.ZIP" gives ".zip". The lambda takes an unsigned char
// because std::tolower is undefined for negative values, which bytes above 127 would be as plain
// char.
std::string LowerExtension(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Either sign is enough: a ".zip" file with other content must still read as an archive, and an
// archive under another name is found by its first four bytes. The second signature is that of an
// archive without entries.
bool IsArchive(const std::string& bytes, const std::string& extension) {
    return extension == ".zip" || bytes.compare(0, 4, "PK\x03\x04") == 0 || bytes.compare(0, 4, "PK\x05\x06") == 0;
}

// Every entry read whole, which checks its checksum (an enciphered one with the model files' password).
bool ArchiveReads(std::string bytes, const std::string& password) {
    ZipArchiveReader archive(std::move(bytes));
    std::vector<std::string> names;
    if (!archive.IsOpen() || !archive.ListNames(names)) {
        return false;
    }
    std::string content;
    // Stops at the first entry that does not read. An archive without entries passes, since all_of
    // is true of an empty list.
    return std::all_of(names.begin(), names.end(),
                       [&](const std::string& name) { return archive.ReadEntry(name, password, content); });
}

// The staged files as they must be before they count: archives that read, ".xml" files that parse.
bool StagedFilesAreSound(const fs::path& folder) {
    const std::string password = FileEncrypt::ModelFilePassword::Read(MachineStore());
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->is_regular_file(error)) {
            continue;
        }
        const std::string path = FileUtilsUTF8::PathToUtf8(entry->path());
        std::string bytes;
        if (!Platform::Win32::ReadFileContents(path, bytes, FileEncrypt::MaxModelFileSize)) {
            wxLogError("VERSIONNING::cannot read the downloaded file %s", wxString::FromUTF8(path));
            return false;
        }
        const std::string extension = LowerExtension(entry->path());
        if (IsArchive(bytes, extension) && !ArchiveReads(std::move(bytes), password)) {
            wxLogError("VERSIONNING::damaged archive %s", wxString::FromUTF8(path));
            return false;
        }
        if (extension == ".xml" && !ParsesAsXml(bytes)) {
            wxLogError("VERSIONNING::unreadable document %s", wxString::FromUTF8(path));
            return false;
        }
    }
    // The walk uses the error_code forms, which end the loop instead of throwing; a tree that
    // could not be walked to its end therefore fails here.
    return !error;
}

// The staged tree moved into the target folder, folders made first, files replacing those of the same
// name.
bool MoveInto(const fs::path& staged, const fs::path& target) {
    std::error_code error;
    // Through a link the renames below would land wherever it points, outside the library folder;
    // the sub-folders are held to the same rule.
    if (fs::is_symlink(target, error)) {
        return false;
    }
    // The whole tree is listed before anything moves, because renaming files away during the walk
    // would change the folders under the iterator.
    std::vector<fs::path> folders;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator entry(staged, error), end; !error && entry != end; entry.increment(error)) {
        (entry->is_directory(error) ? folders : files).push_back(fs::relative(entry->path(), staged, error));
    }
    if (error) {
        return false;
    }
    fs::create_directories(target, error);
    if (!fs::is_directory(target, error)) {
        return false;
    }
    for (const fs::path& folder : folders) {
        fs::create_directories(target / folder, error);
        if (fs::is_symlink(target / folder, error) || !fs::is_directory(target / folder, error)) {
            return false;
        }
    }
    for (const fs::path& file : files) {
        // The staging folder lies inside the library folder, so this is normally a rename within
        // one file system, with no copying. Installed files that have no staged namesake stay.
        fs::rename(staged / file, target / file, error);
        if (error) {
            return false;
        }
    }
    return true;
}

// A folder of its own in the library folder, hidden, removed with what it holds when it goes.
class StagingFolder {
public:
    explicit StagingFolder(const std::string& libraryFolder) {
        std::string pattern = FileUtilsUTF8::JoinPath(libraryFolder, ".download-XXXXXX");
        // mkdtemp creates the folder and writes its unique name over the X's in place, hence the
        // writable buffer. On failure m_Path stays empty, which is what IsMade tells.
        if (mkdtemp(pattern.data()) != nullptr) {
            m_Path = pattern;
        }
    }
    ~StagingFolder() {
        if (!m_Path.empty()) {
            // The error is taken and dropped, as a destructor must not throw.
            std::error_code error;
            fs::remove_all(FileUtilsUTF8::Utf8ToPath(m_Path), error);
        }
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    bool IsMade() const { return !m_Path.empty(); }
    const std::string& Path() const { return m_Path; }
    // Its name, a path relative to the library folder.
    std::string Name() const {
        std::string name;
        FileUtilsUTF8::GetFileName(m_Path, name);
        return name;
    }

private:
    std::string m_Path;
};

} // namespace

// The configuration, the folder and the limits are copied into members; the manager is kept as a
// pointer and must outlive this object.
Versionning::Versionning(InterfaceManager* manager, const Configuration& configuration,
                         const std::string& libraryFolder, const TransferLimits& limits)
    : m_Manager(manager), m_Configuration(configuration), m_LibraryFolder(libraryFolder), m_Limits(limits) {}

std::unique_ptr<ImplantWebFTP> Versionning::CreateTransfer() const {
    return std::make_unique<ImplantWebFTP>(m_Manager, m_Configuration, m_LibraryFolder, m_Limits);
}

// Either source can ask for the stop; a null manager or an unset stop function is passed over.
bool Versionning::Cancelled() const {
    return (m_Manager != nullptr && m_Manager->IsCancelRequested()) || (m_Limits.stop && m_Limits.stop());
}

// Leaves m_Failure alone: the reason goes only to the caller's object, which is overwritten after
// a successful fetch too.
bool Versionning::DownloadUpdateList(std::string& text, TransferFailure* failure) {
    const std::unique_ptr<ImplantWebFTP> transfer = CreateTransfer();
    const bool fetched = transfer->GetText("update.xml", text);
    if (failure != nullptr) {
        *failure = transfer->GetFailure();
    }
    return fetched;
}

void Versionning::Failed(const TransferFailure& failure, const std::string& asked) {
    if (m_Failure.Failed()) {
        return;
    }
    m_Failure = failure;
    // What came whole but does not read is an answer that cannot be read.
    if (!m_Failure.Failed()) {
        m_Failure.kind = TransferFailure::Kind::Unreadable;
    }
    if (m_Failure.server.empty() && m_Configuration.count("server") != 0) {
        m_Failure.server = ShownServerAddress(m_Configuration.at("server"));
    }
    m_Failure.asked = asked;
}

bool Versionning::DownloadFolder(const std::string& remoteFolder, const std::string& localFolder) {
    m_Failure = TransferFailure();
    const std::unique_ptr<ImplantWebFTP> transfer = CreateTransfer();
    return DownloadFolder(*transfer, remoteFolder, localFolder, 0);
}

bool Versionning::DownloadFolder(ImplantWebFTP& transfer, const std::string& remoteFolder,
                                 const std::string& localFolder, int depth) {
    std::string text;
    // The folder first asked for has depth 0, so 32 levels below it are walked and the 33rd is
    // refused before any request. No request failed here, so m_Failure is not filled.
    if (depth > MaxFolderDepth || !IsSafeRelativePath(localFolder)) {
        return false;
    }
    const std::string listed = remoteFolder + "/" + ListingName;
    if (!transfer.GetText(listed, text)) {
        Failed(transfer.GetFailure(), listed);
        return false;
    }
    // The folder is made only after its listing came, and before the entries are looked at, so an
    // empty listing still leaves a folder.
    const std::string folder = FileUtilsUTF8::JoinPath(m_LibraryFolder, localFolder);
    if (!FileUtilsUTF8::IsDirectory(folder) && !FileUtilsUTF8::CreateFolders(folder)) {
        wxLogError("VERSIONNING::cannot create folder to save the implant file");
        return false;
    }
    FolderListing listing;
    if (!ReadFolderListing(text, listing)) {
        Failed(TransferFailure(), listed);
        return false;
    }
    bool result = true;
    // Each listed name in order, until a stop is asked for (false); a name that is not one plain name
    // is refused, which fails the folder, and the walk goes on.
    const auto walk = [&](const std::vector<std::string>& names, const auto& fetch) {
        for (const std::string& name : names) {
            if (Cancelled()) {
                return false;
            }
            if (!IsPlainName(name)) {
                wxLogError("VERSIONNING::refused the listed name %s", wxString::FromUTF8(name));
                result = false;
                continue;
            }
            // The fetch must stand first: with result in front, one failure would short-circuit
            // the fetches of all later names.
            result = fetch(name) && result;
        }
        return true;
    };
    // A stop among the files makes the first walk false, so && keeps the sub-folders from being
    // started.
    const bool walked =
        walk(listing.files,
             [&](const std::string& name) {
                 const std::string file = remoteFolder + "/" + name;
                 if (transfer.DownloadFile(file, localFolder + "/" + name)) {
                     return true;
                 }
                 Failed(transfer.GetFailure(), file);
                 return false;
             }) &&
        walk(listing.folders, [&](const std::string& name) {
            // Each level over a transfer of its own, as the folders are walked.
            const std::unique_ptr<ImplantWebFTP> inner = CreateTransfer();
            return DownloadFolder(*inner, remoteFolder + "/" + name, localFolder + "/" + name, depth + 1);
        });
    if (!walked) {
        return false;
    }
    return result;
}

bool Versionning::DownloadVersions(std::vector<std::string>& texts, const std::string& name,
                                   const std::string& current, const std::string& target) {
    m_Failure = TransferFailure();
    // From "2" to "4" this gives 3 and 4, two versions to fetch. From "4.9" to "4" it gives 5 and
    // 4, so nothing is newer and the call succeeds at once.
    const int64_t first = LeadingInteger(current) + 1;
    const int64_t last = LeadingInteger(target);
    if (last < first) {
        return true;
    }
    // The name becomes part of both the remote paths and the local folder, so it is checked before
    // either is built.
    if (!IsPlainName(name)) {
        wxLogError("VERSIONNING::refused the library name %s", wxString::FromUTF8(name));
        return false;
    }
    const StagingFolder staging(m_LibraryFolder);
    if (!staging.IsMade()) {
        wxLogError("VERSIONNING::cannot create folder to save the implant file");
        return false;
    }
    const std::unique_ptr<ImplantWebFTP> transfer = CreateTransfer();
    for (int64_t version = first; version <= last; ++version) {
        const std::string base = name + "/" + name + "_V_" + std::to_string(version);
        std::string text;
        // The catalogue comes first, so one that is missing or does not parse ends the download
        // before any file of that version is asked for.
        if (!transfer->GetText(base + ".xml", text)) {
            Failed(transfer->GetFailure(), base + ".xml");
            return false;
        }
        if (!ParsesAsXml(text)) {
            wxLogError("VERSIONNING::unreadable catalogue of version %s", wxString::FromUTF8(std::to_string(version)));
            Failed(TransferFailure(), base + ".xml");
            return false;
        }
        // All versions go into the same staged folder in rising order, so a file of version 4
        // overwrites the one version 3 brought. The call clears m_Failure, which loses nothing, as
        // any earlier failure has already returned.
        if (!DownloadFolder(base, staging.Name() + "/" + name)) {
            return false;
        }
        texts.push_back(std::move(text));
    }
    const fs::path staged = FileUtilsUTF8::Utf8ToPath(staging.Path()) / FileUtilsUTF8::Utf8ToPath(name);
    if (!StagedFilesAreSound(staged)) {
        return false;
    }
    if (!MoveInto(staged, FileUtilsUTF8::Utf8ToPath(m_LibraryFolder) / FileUtilsUTF8::Utf8ToPath(name))) {
        wxLogError("VERSIONNING::cannot move the downloaded files into the library %s", wxString::FromUTF8(name));
        return false;
    }
    return true;
}

} // namespace ImplantLibrary
