#include "Browser/FolderParser.h"

#include "Browser/BrowserConstants.h"
#include "Browser/wxParserTraverser.h"

#include "App/Notifier/VeloMessageDispatcher.h"
#include "Core/Context/VeloAnalyses.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "DataSources/IOFSWrapper.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/PatientInfoRecord.h"
#include "Volume/VolumeParallel.h"
#include "VolumeLoading/DCMReader.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/log.h>
#include <wx/translation.h>

namespace Glimmer {
namespace {

namespace fs = std::filesystem;

constexpr double DocumentsShare = 0.47;
constexpr double DataShare = 0.49;

// Whether the name ends with the extension (".pdf", ".dcm"), in any letter case, as the wildcard
// "*.pdf" matches on the system the media are made for.
bool HasExtension(const std::string& name, const char* extension) {
    const std::string wanted = extension;
    if (name.size() < wanted.size())
        return false;
    return std::equal(wanted.begin(), wanted.end(), name.end() - static_cast<std::ptrdiff_t>(wanted.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// The entries of a folder in the order the file system lists them, hidden ones included; false when the
// folder cannot be listed.
bool ListFolder(const std::string& folder, std::vector<fs::directory_entry>& entries) {
    std::error_code error;
    fs::directory_iterator listing(fs::path(folder), error), end;
    if (error)
        return false;
    for (; !error && listing != end; listing.increment(error))
        entries.push_back(*listing);
    return !error;
}

// The entry's own type, a link not followed, as the listing gave it where it could.
bool IsRegularFile(const fs::directory_entry& entry) {
    std::error_code error;
    return !entry.is_symlink(error) && entry.is_regular_file(error);
}

bool IsFolder(const fs::directory_entry& entry) {
    std::error_code error;
    return !entry.is_symlink(error) && entry.is_directory(error);
}

// The PDF files below a folder: each sub-folder's first, depth first, then the folder's own. Links are
// not followed. False when a folder cannot be listed.
bool ListReports(const std::string& folder, std::vector<std::string>& reports) {
    std::vector<fs::directory_entry> entries;
    if (!ListFolder(folder, entries))
        return false;
    bool complete = true;
    for (const fs::directory_entry& entry : entries)
        if (IsFolder(entry))
            complete = ListReports(entry.path().string(), reports) && complete;
    for (const fs::directory_entry& entry : entries)
        if (IsRegularFile(entry) && HasExtension(entry.path().filename().string(), ".pdf"))
            reports.push_back(entry.path().string());
    return complete;
}

// What a volume folder's one listing gives: its first volume file in the order the file system lists
// them (a regular file, not a link, named "*.dcm" in any letter case; hidden ones too), and its
// sub-folders (neither hidden nor links) for the count of volume folders. The entries' own types, as
// the listing gives them where it can.
struct FolderListing {
    std::string first;
    std::vector<std::string> subFolders;
};

// A volume folder's listing, read in two parts under its own lock: up to its first volume file, which
// the volume's reading waits for, in a small first batch (a volume folder holds hundreds of files, and
// the file system reads the whole batch asked for before it answers), then the rest for the
// sub-folders, which only the count of volume folders waits for, read while the volume is. Either
// part is read on whichever thread asks first; the listing is the same however the two are read.
class VolumeFolderListing {
public:
    VolumeFolderListing() = default;
    VolumeFolderListing(const VolumeFolderListing&) = delete;
    VolumeFolderListing& operator=(const VolumeFolderListing&) = delete;
    ~VolumeFolderListing() {
        if (m_Handle >= 0)
            ::close(m_Handle);
    }

    // The folder's first volume file (empty: none, or the folder cannot be listed).
    std::string First(const std::string& folder) {
        std::lock_guard<std::mutex> lock(m_Lock);
        Read(folder, true);
        return m_Listing.first;
    }

    // The whole listing.
    const FolderListing& Whole(const std::string& folder) {
        std::lock_guard<std::mutex> lock(m_Lock);
        Read(folder, false);
        return m_Listing;
    }

private:
    void Read(const std::string& folder, bool untilFirst) {
        if (!m_Started) {
            m_Started = true;
            m_Handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            m_Prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
        }
        constexpr std::size_t FirstBatch = 1024, LaterBatch = 32768;
        while (m_Handle >= 0 && !(untilFirst && !m_Listing.first.empty())) {
            if (m_Buffer.empty())
                m_Buffer.resize(m_Listing.first.empty() && untilFirst ? FirstBatch : LaterBatch);
            const ssize_t length = ::getdents64(m_Handle, m_Buffer.data(), m_Buffer.size());
            if (length <= 0) {
                // The end of the listing, or a folder that cannot be listed further: what was read stays.
                ::close(m_Handle);
                m_Handle = -1;
                break;
            }
            for (ssize_t offset = 0; offset < length;) {
                const auto* entry = reinterpret_cast<const struct dirent64*>(m_Buffer.data() + offset);
                offset += entry->d_reclen;
                Take(entry->d_name, entry->d_type);
            }
            if (m_Buffer.size() < LaterBatch)
                m_Buffer.clear();
        }
    }

    void Take(const char* name, unsigned char type) {
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            return;
        const bool volumeFile = m_Listing.first.empty() && HasExtension(name, ".dcm");
        const bool folderCandidate = name[0] != '.';
        if (type == DT_UNKNOWN && (volumeFile || folderCandidate)) {
            struct stat info {};
            type = ::lstat((m_Prefix + name).c_str(), &info) != 0 ? DT_UNKNOWN
                   : S_ISREG(info.st_mode)                          ? DT_REG
                   : S_ISDIR(info.st_mode)                          ? DT_DIR
                                                                    : DT_UNKNOWN;
        }
        if (volumeFile && type == DT_REG)
            m_Listing.first = m_Prefix + name;
        else if (folderCandidate && type == DT_DIR)
            m_Listing.subFolders.push_back(m_Prefix + name);
    }

    std::mutex m_Lock;
    bool m_Started = false;
    int m_Handle = -1;
    std::string m_Prefix;
    std::vector<char> m_Buffer;
    FolderListing m_Listing;
};

// The time the file was made, as the file system keeps it; where it keeps none, the time of its last
// change. Invalid when the file's times cannot be read.
wxDateTime CreationTime(const std::string& path) {
    struct statx times {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_MTIME, &times) != 0)
        return wxDateTime();
    if ((times.stx_mask & STATX_BTIME) != 0)
        return wxDateTime(static_cast<time_t>(times.stx_btime.tv_sec));
    if ((times.stx_mask & STATX_MTIME) != 0)
        return wxDateTime(static_cast<time_t>(times.stx_mtime.tv_sec));
    return wxDateTime();
}

wxString Utf8(const std::string& text) {
    return wxString::FromUTF8(text);
}

// The record of one analysis of a volume (none: the volume without one).
VolumeRecord MakeVolumeRecord(IOWrapper::IOWrapperBase& source, const wxString& analysisUid, const wxFileName& file,
                              const wxString& patientName) {
    wxString name, comment;
    wxDateTime created, changed;
    const bool read = GetAnalysisInfo(source, analysisUid, name, comment, created, &changed);
    VolumeRecord record;
    record.fileName = file;
    record.patientName = patientName;
    record.analysisName = name;
    if (read) {
        record.date = created;
        record.changed = changed;
        record.comment = comment;
    } else {
        record.comment = NoAnalysisComment;
    }
    return record;
}

} // namespace

// What one volume folder gave, until it is handed over; its progress steps as shares of a volume
// folder's step, known once the volume folders are counted.
struct FolderParser::VolumeFolderScan {
    VolumeRecords volumes;
    std::vector<double> steps;
};

FolderParser::FolderParser(const std::string& dataFolder, const std::string& documentsFolder,
                           const std::atomic<bool>* cancel)
    : m_DataFolder(dataFolder), m_DocumentsFolder(documentsFolder), m_Cancel(cancel) {
    m_Progress = 0.02;
    SendStatus("Parsing Data and Documents repositories", m_Progress);
}

FolderParser::~FolderParser() {
    // Nothing the scan opened stays open.
    IOWrapperManager::Instance().Release();
}

void FolderParser::SendStatus(const char* text, double progress) {
    const wxString translated = wxGetTranslation(wxString::FromUTF8(text));
    VeloMessageDispatcher::PostMessage(
        VeloMessage(VeloMessage::StatusCategory, std::string(translated.utf8_str()), progress));
}

void FolderParser::Advance(double step, const char* text) {
    m_Progress += step;
    SendStatus(text, m_Progress);
}

bool FolderParser::Parse() {
    m_Progress = 0.03;
    SendStatus("Parsing Documents repositories", m_Progress);
    ParseDocuments();

    std::vector<fs::directory_entry> entries;
    if (m_DataFolder.empty() || !ListFolder(m_DataFolder, entries))
        return false;
    if (entries.empty()) {
        Advance(DataShare, "End Parsing Data Files");
        return false;
    }
    const auto cancelled = [this] { return m_Cancel != nullptr && m_Cancel->load(); };
    // Each volume folder is listed once: its listing gives its first volume file and the sub-folders
    // the count of volume folders walks. A volume's reading lists its own folder up to its first volume
    // file, and the rest while it reads the volume; the count, which shares out the progress, is
    // complete before the first volume is handed over: whatever folder no reading listed yet is listed
    // then.
    const std::size_t size = entries.size();
    std::vector<std::string> folders(size);
    for (std::size_t item = 0; item < size; ++item) {
        // A link among the volumes is not followed: what it names lies outside the export.
        std::error_code error;
        if (fs::is_directory(entries[item].symlink_status(error)))
            folders[item] = entries[item].path().string();
    }
    const std::unique_ptr<VolumeFolderListing[]> listings(new VolumeFolderListing[size]);
    std::vector<unsigned> counts(size, 0);
    const std::unique_ptr<std::once_flag[]> counted(new std::once_flag[size]);
    const auto count = [&](std::size_t item) {
        std::call_once(counted[item], [&] {
            if (folders[item].empty())
                return;
            const FolderListing& listing = listings[item].Whole(folders[item]);
            if (entries[item].path().filename().string().rfind('.', 0) != 0)
                counts[item] = wxParserTraverser::CountVolumeFolders(folders[item], listing.subFolders);
        });
    };
    // The worker threads show the toolkit's messages as this thread does (not at all on the parsing
    // thread).
    const bool quiet = !wxLog::IsEnabled();
    std::vector<VolumeFolderScan> scans(size);
    VolumeParallel::ForOrdered(
        static_cast<int>(size),
        [&](int item, int) {
            std::optional<wxLogNull> off;
            if (quiet)
                off.emplace();
            if (cancelled())
                return;
            const std::size_t at = static_cast<std::size_t>(item);
            const std::string first = folders[at].empty() ? std::string() : listings[at].First(folders[at]);
            scans[at] = ScanVolumeFolder(first, quiet, [&] { count(at); });
        },
        [&](int item) {
            if (cancelled())
                return false;
            if (item == 0) {
                unsigned volumeFolders = 0;
                for (std::size_t other = 0; other < size && !cancelled(); ++other) {
                    count(other);
                    volumeFolders += counts[other];
                }
                m_VolumeStep = volumeFolders > 0 ? DataShare / volumeFolders : DataShare;
            }
            VolumeFolderScan& scan = scans[item];
            for (double share : scan.steps)
                Advance(share * m_VolumeStep, "Parsing Data Files");
            m_Volumes.insert(m_Volumes.end(), scan.volumes.begin(), scan.volumes.end());
            scan = VolumeFolderScan();
            return true;
        });
    // Whatever else the folder held, a volume found is worth offering.
    return !m_Volumes.empty();
}

void FolderParser::ParseDocuments() {
    std::error_code error;
    std::vector<std::string> reports;
    if (m_DocumentsFolder.empty() || !fs::is_directory(fs::path(m_DocumentsFolder), error) ||
        !ListReports(m_DocumentsFolder, reports)) {
        m_Progress += DocumentsShare;
    } else if (reports.empty()) {
        m_Progress += DocumentsShare;
    } else {
        const double step = DocumentsShare / static_cast<double>(reports.size());
        for (const std::string& path : reports) {
            ReportRecord record;
            record.fileName = wxFileName(Utf8(path));
            record.date = CreationTime(path);
            Advance(step, "Parsing Documents files");
            m_Reports.push_back(record);
        }
    }
    SendStatus("End Parsing Documents repositories", m_Progress);
}

FolderParser::VolumeFolderScan FolderParser::ScanVolumeFolder(const std::string& first, bool quiet,
                                                              const std::function<void()>& alongside) const {
    VolumeFolderScan scan;
    if (first.empty()) {
        alongside();
        scan.steps.push_back(1.0);
        return scan;
    }
    const wxFileName file(Utf8(first));

    // The data source's opening reads the volume's file table, then its analyses are read; the patient's
    // name comes from the DICOM description alone (the voxels are not needed here): the two are read at
    // once, beside the caller's own work. The analyses' records take the name once both are done.
    std::optional<IOWrapper::IOFSWrapper> opened;
    bool defaultRead = false, listed = false;
    std::vector<VolumeRecord> analysisRecords;
    VeloMedicalObject3DInfo description;
    bool described = false;
    VolumeParallel::For(3, [&](int part, int) {
        std::optional<wxLogNull> off;
        if (quiet)
            off.emplace();
        if (part == 0) {
            opened.emplace(file, ProductName, ProductVersion);
            IOWrapper::IOFSWrapper& source = *opened;
            if (source.GetVolumeUID().empty())
                return;
            wxString defaultAnalysis;
            defaultRead = source.GetDefaultAnalysis3D(defaultAnalysis);
            std::vector<wxString> analyses;
            listed = source.GetAnalysis3DUIDList(analyses);
            if (defaultRead && listed)
                for (const wxString& uid : analyses)
                    analysisRecords.push_back(MakeVolumeRecord(source, uid, file, wxString()));
        } else if (part == 1) {
            described = VeloCore::DCMReader().LoadDicomInto(&description, {first}, nullptr);
        } else {
            alongside();
        }
    });
    IOWrapper::IOFSWrapper& source = *opened;
    scan.steps.push_back(0.5);
    if (source.GetVolumeUID().empty()) {
        scan.steps.push_back(0.5);
        return scan;
    }

    VeloCore::PatientInfoRecord patient;
    VeloCore::MakePatientInfoRecord(patient, description);
    if (defaultRead && described && listed) {
        for (VolumeRecord& record : analysisRecords) {
            record.patientName = patient.patientName;
            scan.volumes.push_back(std::move(record));
            scan.steps.push_back(0.5 / static_cast<double>(analysisRecords.size()));
        }
    } else {
        scan.volumes.push_back(MakeVolumeRecord(source, wxString(), file, patient.patientName));
        scan.steps.push_back(0.5);
    }
    return scan;
}

} // namespace Glimmer
