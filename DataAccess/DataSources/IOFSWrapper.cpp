#include "DataSources/IOFSWrapper.h"

#include "DataSources/DataCrossSectionXray3D.h"
#include "DataSources/DataSourcesServices.h"
#include "DataSources/DicomReader.h"
#include "DataSources/FilePathManager.h"
#include "DataSources/IOFSWrapperFiles.h"
#include "DataSources/IOWrapperClient.h"
#include "DataSources/IOWrapperText.h"
#include "DataSources/PersistenceLog.h"
#include "DataSources/SliceCheck.h"
#include "DataSources/VolumeFolderViewers.h"
#include "FileUtils/FileSystemAccess.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "Volume/ProcessMemory.h"
#include "Volume/VolumeParallel.h"
#include "Win32/FileReplace.h"
#include "Win32/StoreRecord.h"
#include "Win32/TemporaryFile.h"

#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <unordered_set>

namespace IOWrapper {
using namespace FsFiles;

namespace {

bool ReadHeaderField(const wxFileName& file, wxString& out, const std::string& (DicomReader::*field)() const) {
    out.clear();
    if (!FileExists(file))
        return false;
    // The file's own attributes are enough, but a mesh's header counts as unreadable without its
    // acquisition record, which the whole read checks.
    DicomReader reader;
    if (!reader.LoadHeader(Path(file)) || (reader.IsMesh() && !reader.Load(Path(file), 0)))
        return false;
    out = W((reader.*field)());
    return true;
}

// The series and the patient a DICOM file's header names; false when it does not read or names no
// series.
bool SeriesOf(const std::string& file, std::string& series, std::string& patient) {
    DicomReader reader;
    if (!reader.LoadHeader(file) || reader.GetSeriesInstanceUid().empty())
        return false;
    series = reader.GetSeriesInstanceUid();
    patient = reader.GetPatientId();
    return true;
}

bool SeriesOf(const wxFileName& file, std::string& series, std::string& patient) {
    return SeriesOf(Path(file), series, patient);
}

wxString ParentFolder(const wxString& folder) {
    wxFileName parent = wxFileName::DirName(folder);
    if (parent.GetDirCount() == 0)
        return wxString();
    parent.RemoveLastDir();
    return parent.GetPath();
}

// Runs read(item) for each of the items on the worker threads. With a wait installed (the program's),
// this thread waits for them meanwhile, telling the wait how many are read: on a slow drive (a USB key, a
// share) the headers of a series take seconds, which the opening thread spends showing that, not reading.
// Without a wait, or without a thread to read on, this thread reads too; a few files it reads alone. False
// when the wait gave the open up: the items not begun then are not read.
bool ReadWhileWaiting(int items, const std::function<void(int)>& read) {
    constexpr int FewFiles = 16;
    if (items < FewFiles) {
        for (int item = 0; item < items; ++item)
            read(item);
        return true;
    }
    std::atomic<int> done{0};
    std::atomic<bool> givenUp{false};
    std::mutex lock;
    std::condition_variable ended;
    bool finished = false;
    const auto readAll = [&] {
        VolumeParallel::ForOrdered(
            items,
            [&](int item, int) {
                if (!givenUp.load())
                    read(item);
            },
            [&](int) {
                ++done;
                return true;
            });
    };
    if (DataSources::Services::HeaderReadWait().Peek() == nullptr) {
        readAll();
        return true;
    }
    std::thread reader;
    // What the reads threw (memory a header's read could not have, say) reaches this thread, once the
    // wait has ended: leaving the reading thread, it would end the program.
    std::exception_ptr failure;
    try {
        reader = std::thread([&] {
            try {
                readAll();
            } catch (...) {
                failure = std::current_exception();
            }
            {
                const std::lock_guard<std::mutex> guard(lock);
                finished = true;
            }
            ended.notify_all();
        });
    } catch (const std::system_error&) {
        readAll();
        return true;
    }
    const auto start = std::chrono::steady_clock::now();
    constexpr std::chrono::milliseconds Period{40};
    std::unique_lock<std::mutex> guard(lock);
    while (!ended.wait_for(guard, Period, [&] { return finished; })) {
        guard.unlock();
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        // The reads under way when the open is given up end before the wait does.
        DataSources::Services::HeaderReadWait().With([&](DataSources::IHeaderReadWait& wait) {
            if (!wait.Waiting(done.load(), items, waited))
                givenUp = true;
        });
        guard.lock();
    }
    guard.unlock();
    reader.join();
    DataSources::Services::HeaderReadWait().With([](DataSources::IHeaderReadWait& wait) { wait.Ended(); });
    if (failure)
        std::rethrow_exception(failure);
    return !givenUp.load();
}

// A folder a copy made, with the copies in it, taken back as the store's record tells it made, under
// the name it had then: walked through no link, never another folder that took its name.
void RemoveCopy(const wxString& folder, const wxString& madeAs = wxString()) {
    Platform::Win32::StoreRecord::TakeBackInForce(U(folder), U(madeAs));
}

using Shape = Platform::Win32::StoreRecord::Shape;
using ShapeKind = Platform::Win32::StoreRecord::Kind;

// The one writer's temporary names that the whole files written in a place take while they are made (a
// document's, a table's, a copy's, a DICOM file's, a volume's buffer).
void AddTemporaryNames(std::vector<Shape>& shapes, const std::string& place) {
    for (const char* name : {".tmp-??????", ".tmp.??????.part", "XMLTemp.??????.part", ".copy??????",
                             ".dcm.??????.part", ".??????.part"})
        shapes.push_back(Shape(ShapeKind::File, place + name));
}

// The names each kind of this source's stores makes, where it makes them.
const std::vector<Shape>& ShapesOf(const std::string& kind) {
    // In a volume's folder: analyses, snapshots, cross sections' images, overlays and ".sc" folders,
    // meshes, a viewer's mark and the temporary files of each write; the pictures a "Store as another
    // analysis" takes along, leaving an analysis.
    static const std::vector<Shape> files = [] {
        std::vector<Shape> shapes{
            {ShapeKind::File, "Analyses/<uid>[#].xml"},
            {ShapeKind::File, "Captures/ScreenShot_<uid>[#].*"},
            {ShapeKind::File, "Captures/<uid>[#].*"},
            {ShapeKind::Folder, "Captures/<uid>[#].sc[#]"},
            {ShapeKind::Folder, "Captures/<uid>[#].sc[#]_updated[#]"},
            {ShapeKind::File, "Meshes/<uid>[#].*"},
            {ShapeKind::Move, "Captures/*", "Analyses/<uid>[#].xml"},
        };
        // A viewer's mark goes with its viewer: a record naming one that tells of a viewer still running
        // is none of a store's.
        Shape mark(ShapeKind::File, ".Viewer.??????.open");
        mark.ours = &VolumeFolderViewers::TellsNoRunningViewer;
        shapes.push_back(std::move(mark));
        for (const char* place : {"", "Analyses/", "Captures/", "Captures/<uid>[#].sc[#]/",
                                  "Captures/<uid>[#].sc[#]_updated[#]/", "Meshes/", "capture_<uid>/"})
            AddTemporaryNames(shapes, place);
        return shapes;
    }();
    // Beside a volume's folder: the folder a reformat makes its new volume in, and where it puts it.
    static const std::vector<Shape> volume{
        {ShapeKind::Folder, ".VOL_??????"},
        {ShapeKind::Move, ".VOL_??????", "VOL_*"},
    };
    // In a medium's data folder: the folder an export stages its copy in, the folders of its x-ray guides
    // (a guide's files and their copies alone), the temporary files of its table once it is in place.
    static const std::vector<Shape> exported = [] {
        std::vector<Shape> shapes{
            {ShapeKind::Folder, ".tmp[#]"},
            {ShapeKind::Folder, "*", {}, {"*.dcm", "*.DCM", ".copy??????"}},
        };
        AddTemporaryNames(shapes, "*/");
        return shapes;
    }();
    static const std::vector<Shape> none;
    return kind == "files" ? files : kind == "volume" ? volume : kind == "export" ? exported : none;
}

// What the records of stores of that kind that were killed name in the folder, removed as
// StoreRecord::RemoveLeftovers removes it, each file or folder logged with the record that named it; a
// record it refuses is logged with why.
int SweepLeftovers(const std::string& folder, const char* kind,
                   const std::function<bool(const Platform::Win32::StoreRecord::Entry&)>& mayRemove = {}) {
    std::vector<std::string> refused;
    std::vector<Platform::Win32::StoreRecord::Swept> swept;
    const int removed = Platform::Win32::StoreRecord::RemoveLeftovers(folder, kind, ShapesOf(kind), mayRemove,
                                                                      &refused, &swept);
    for (const Platform::Win32::StoreRecord::Swept& item : swept)
        PersistenceLog::Instance().Print(
            3,
            item.removed ? "Removed %s, which a write that was killed left, as its record %s names it"
                         : "Left %s in place, which a write that was killed left, as its record %s names it: "
                           "its file system cannot tell it from a later file of that name",
            item.path.c_str(), item.record.c_str());
    for (const std::string& record : refused)
        PersistenceLog::Instance().Print(2, "A store record left as it is, nothing it names removed: %s",
                                         record.c_str());
    return removed;
}

} // namespace

bool ReadSeriesUid(const wxFileName& file, wxString& uid) {
    return ReadHeaderField(file, uid, &DicomReader::GetSeriesInstanceUid);
}

bool ReadInstanceUid(const wxFileName& file, wxString& uid) {
    return ReadHeaderField(file, uid, &DicomReader::GetSopInstanceUid);
}

bool ReadPatientId(const wxFileName& file, wxString& id) {
    return ReadHeaderField(file, id, &DicomReader::GetPatientId);
}

IOFSWrapper::IOFSWrapper(const wxFileName& file, const wxString& applicationName, const wxString& applicationVersion)
    : IOWrapperBase(wxString(), applicationName, applicationVersion),
      m_Files(std::make_unique<FilePathManager>(applicationName, applicationVersion)) {
    Open(file);
}

IOFSWrapper::~IOFSWrapper() {
    // Only a table the file lacks something of is written: one read and left as it was (the browser's
    // scan of a medium, a viewer that changed nothing) leaves the file as it is, with the other writer's
    // changes made meanwhile (a copy's table, written whole at its end and unchanged since, among them);
    // one whose entries another viewer's save left out writes them back.
    if (m_Registry.IsOk())
        m_Files->Keep(m_Registry);
}

wxString IOFSWrapper::GetTypeName(int32_t type) {
    static const char* const names[] = {"Volume",   "Analysis3D",    "Overlay",       "Localizer",
                                        "Crossection", "Snapshot",   "XRayGuide",     "SurgicalGuide",
                                        "ToothSegmentation", "VirtualModel", "GenericMesh"};
    if (type < 0 || type >= static_cast<int32_t>(sizeof names / sizeof names[0]))
        return wxString();
    return names[type];
}

int32_t IOFSWrapper::MeshKindToType(int32_t meshKind) {
    return meshKind >= XRayGuide && meshKind <= GenericMesh ? XRayGuideType + meshKind : -1;
}

void IOFSWrapper::MakeUniqueFileName(wxFileName& file, const std::function<bool(const wxFileName&)>& taken) {
    const wxString base = file.GetName();
    for (int counter = 1; counter <= 9999 && (FileUtilsUTF8::Exists(Path(file)) || (taken && taken(file)));
         ++counter)
        file.SetName(base + wxString::Format("#%04d", counter));
}

void IOFSWrapper::MakeUniqueFolderName(wxString& folder) {
    const wxFileName name = wxFileName::DirName(folder);
    if (name.GetDirCount() < 2)
        return;
    const wxString last = name.GetDirs().back();
    const wxString parent = ParentFolder(folder);
    // The copy onto a key and the disc's and the install's copies name a volume's folder alike.
    const std::string free = FileUtilsUTF8::FreeFolderNameIn(U(parent), U(last));
    // With every name taken the folder stays as it was: making it fails.
    if (free.empty() || free == U(last))
        return;
    folder = wxFileName(parent, "").GetPathWithSep() + W(free);
}

int32_t IOFSWrapper::ErrorCodeOf(int error, int32_t otherwise) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return NotEnoughSpace;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteAccessDenied;
    case ENAMETOOLONG:
        return PathTooLong;
    default:
        return otherwise;
    }
}

void IOFSWrapper::SetSystemError(const wxString& place, int error) {
    SetErrorText(place + wxS(": ") + wxString::FromUTF8(std::strerror(error)));
}

int32_t IOFSWrapper::ErrorCodeAt(const wxString& place, int error) {
    // "Write access denied" is a folder that may not be written: an operation a drive does not allow in a
    // folder that may be (a FAT drive's) is told by its own words.
    if (error == EPERM && !place.empty()) {
        const wxString folder = wxFileName::DirExists(place) ? place : wxFileName(place).GetPath();
        if (!folder.empty() && ::access(U(folder).c_str(), W_OK) == 0)
            return NoError;
    }
    return ErrorCodeOf(error, NoError);
}

bool IOFSWrapper::FailWith(const wxString& place, int error) {
    const int32_t code = ErrorCodeAt(place, error);
    if (code != NoError)
        SetErrorCode(code);
    SetSystemError(place, error);
    return false;
}

bool IOFSWrapper::CheckPathLength(const wxFileName& file) {
    if (file.GetFullPath().length() <= 260)
        return false;
    SetErrorCode(PathTooLong);
    SetSystemError(file.GetFullPath(), ENAMETOOLONG);
    return true;
}

bool IOFSWrapper::CheckFolderWritable(const wxFileName& file) {
    if (::access(U(file.GetPath()).c_str(), W_OK) == 0)
        return false;
    const int error = errno;
    SetErrorCode(WriteAccessDenied);
    SetSystemError(file.GetPath(), error);
    return true;
}

bool IOFSWrapper::CheckFileWritable(const wxFileName& file) {
    if (::access(Path(file).c_str(), W_OK) == 0)
        return false;
    const int error = errno;
    SetErrorCode(WriteAccessDenied);
    SetSystemError(file.GetFullPath(), error);
    return true;
}

bool IOFSWrapper::CheckFreeSpace(const wxFileName& file, int32_t bytes) {
    // Asked of the file system alone, as the check runs before every file stored: a probe file made and
    // removed each time cost a tenth of a folder copy. A count below zero needs no space; a folder whose
    // space cannot be read counts as too little.
    uint64_t available = 0;
    if (FileUtilsUTF8::AvailableSpace(U(file.GetPath()), available) &&
        (bytes <= 0 || available >= static_cast<uint64_t>(bytes)))
        return false;
    SetErrorCode(NotEnoughSpace);
    SetSystemError(file.GetPath(), ENOSPC);
    return true;
}

bool IOFSWrapper::TransferFile(const wxFileName& source, const wxFileName& target) {
    if (!FileExists(source))
        return false;
    if (m_Copying)
        return FileUtilsUTF8::CopyFileReplacing(Path(source), Path(target));
    return FileUtilsUTF8::MoveFile(Path(source), Path(target));
}

bool IOFSWrapper::RegistryFile(wxFileName& file) const {
    file = m_Registry;
    return m_Registry.IsOk();
}

bool IOFSWrapper::SaveRegistry() {
    if (!m_Registry.IsOk())
        return false;
    if (m_DeferSaves || m_HeldTableWrites > 0)
        return true;
    // A table that holds nothing new is not written again: an open and a close with nothing done write
    // nothing (what another viewer listed since is still taken in).
    if (!m_Files->Keep(m_Registry))
        return false;
    SettleRecord();
    return true;
}

bool IOFSWrapper::VolumeFile(wxFileName& file) {
    return !GetVolumeUID().empty() && m_Files->GetPath(GetVolumeUID(), file);
}

bool IOFSWrapper::InsideVolumeTree(const wxFileName& file) const {
    return m_Registry.IsOk() && IsInside(m_Registry.GetPath(), file);
}

bool IOFSWrapper::GetSubFolder(const wxString& name, wxString& folder) {
    wxFileName volume;
    if (!VolumeFile(volume))
        return false;
    wxFileName sub = wxFileName::DirName(volume.GetPath());
    sub.AppendDir(name);
    if (!FolderExists(sub.GetPath()))
        return false;
    folder = sub.GetPath();
    return true;
}

bool IOFSWrapper::GetCapturesFolder(wxString& folder) {
    return GetSubFolder("Captures", folder);
}

bool IOFSWrapper::MoveToAnalysis(const wxString& uid, const wxString& from, const wxString& to) {
    wxString type;
    return m_Files->GetType(to, type) && type == GetTypeName(Analysis3DType) && m_Files->MoveChild(uid, from, to) &&
           SaveRegistry();
}

bool IOFSWrapper::WriteHeldTable(bool write) {
    if (m_HeldTableWrites > 0 && --m_HeldTableWrites > 0)
        return true;
    if (!write)
        return true;
    SetErrorCode(NoError);
    SetErrorText(wxString());
    return SaveRegistryTold();
}

bool IOFSWrapper::SaveRegistryTold() {
    errno = 0;
    if (SaveRegistry())
        return true;
    const int error = errno;
    return FailWith(m_Registry.GetFullPath(), error != 0 ? error : EIO);
}

bool IOFSWrapper::NoteMade(const wxFileName& file, bool folder) {
    // A copy's staging folder on its medium goes into the record of its own there.
    Platform::Win32::StoreRecord* record =
        m_Record && InsideVolumeTree(file)                                   ? m_Record.get()
        : m_StagingRecord && IsInside(W(m_StagingRecord->GetFolder()), file) ? m_StagingRecord.get()
                                                                             : nullptr;
    if (record == nullptr)
        return true;
    using Kind = Platform::Win32::StoreRecord::Kind;
    errno = 0;
    if (record->Note(Path(FilePathManager::FullPath(file)), folder ? Kind::Folder : Kind::File))
        return true;
    const int error = errno != 0 ? errno : EIO;
    // The record lies beside the table (or the staging folder): it is the folder that refused it.
    return FailWith(W(record->GetFolder()), error);
}

void IOFSWrapper::SettleRecord() {
    if (!m_Record)
        return;
    using Kind = Platform::Win32::StoreRecord::Kind;
    // Listed counts once the table on disk lists it: with changes not written yet (a held write, a write
    // that failed), only what is gone is finished.
    const bool written = !m_Files->IsChanged() && m_HeldTableWrites == 0;
    for (const Platform::Win32::StoreRecord::Entry& entry : m_Record->Pending()) {
        const wxFileName file(W(entry.path));
        bool finished = false;
        switch (entry.kind) {
        case Kind::File:
            finished = !FileUtilsUTF8::Exists(entry.path) || (written && m_Files->HasPath(file));
            break;
        case Kind::Folder:
            finished = !FileUtilsUTF8::Exists(entry.path) || (written && m_Files->NamesBelow(W(entry.path)));
            break;
        case Kind::Move:
            // The store that moved its pictures ended: stored with them, or taken back.
            finished = m_HeldTableWrites == 0 && !m_Files->IsChanged();
            break;
        }
        if (finished)
            m_Record->Done(entry.path);
    }
}

bool IOFSWrapper::NoteLeaving(const std::vector<wxString>& pictures, const wxString& from) {
    wxFileName analysis;
    if (!m_Record || !m_Files->GetPath(from, analysis))
        return true;
    for (const wxString& picture : pictures) {
        wxFileName file;
        std::vector<wxString> below;
        if (!m_Files->GetPath(picture, file))
            continue;
        m_Files->GetChildrenOfType(from, GetTypeName(SnapshotType), below);
        m_Files->GetChildrenOfType(from, GetTypeName(CrossectionType), below);
        if (std::find(below.begin(), below.end(), picture) == below.end())
            continue;
        errno = 0;
        if (!m_Record->Note(Path(file), Platform::Win32::StoreRecord::Kind::Move, Path(analysis)))
            return FailWith(m_Registry.GetPath(), errno != 0 ? errno : EIO);
    }
    return true;
}

int IOFSWrapper::RemoveLeftovers() {
    wxFileName volume;
    if (!m_Record || !m_Registry.IsOk() || !VolumeFile(volume))
        return 0;
    // What another viewer listed since this one read the table counts as listed too. A table that does
    // not read leaves every record for a later open.
    auto stored = std::make_unique<FilePathManager>(GetApplicationName(), GetApplicationVersion());
    if (!stored->Load(m_Registry) && FileExists(m_Registry))
        return 0;
    using Entry = Platform::Win32::StoreRecord::Entry;
    using Kind = Platform::Win32::StoreRecord::Kind;
    // Read again once the records are, before the first leftover is judged: a viewer that listed a file
    // and ended its record after the first read has it listed there (judged by the first read alone,
    // such a file had gone by a dead record that named it too).
    bool reread = false;
    bool unreadable = false;
    const auto leftOver = [&](const Entry& entry) {
        if (!reread) {
            reread = true;
            auto again = std::make_unique<FilePathManager>(GetApplicationName(), GetApplicationVersion());
            if (again->Load(m_Registry) || !FileExists(m_Registry))
                stored = std::move(again);
            else
                unreadable = true;
        }
        if (unreadable)
            return false;
        const wxFileName file(W(entry.path));
        switch (entry.kind) {
        case Kind::File:
            return !m_Files->IsNamed(file) && !stored->IsNamed(file);
        case Kind::Folder:
            return !m_Files->NamesBelow(file.GetFullPath()) && !stored->NamesBelow(file.GetFullPath());
        case Kind::Move: {
            // A picture a "store as another analysis" was taking along when it ended stays where the
            // table lists it: the user stored it there before that store began, and nothing a record
            // says changes what a table lists. What the store did not finish is told.
            wxString picture, analysis;
            if (m_Files->FindUidByPath(file, picture) && m_Files->FindUidByPath(wxFileName(W(entry.to)), analysis) &&
                IsChildOf(picture, analysis)) {
                PersistenceLog::Instance().Print(2, "%s stays below %s: a store that ended before it was done was "
                                                    "taking it to another analysis, which no table lists",
                                                 entry.path.c_str(), entry.to.c_str());
                m_Unmoved.push_back({W(entry.path), W(entry.to)});
            }
            return false;
        }
        }
        return false;
    };
    int removed = SweepLeftovers(U(m_Registry.GetPath()), "files", leftOver);
    const wxString parent = ParentFolder(volume.GetPath());
    if (!parent.empty())
        removed += SweepLeftovers(U(parent), "volume");
    return removed;
}

bool IOFSWrapper::IsChildOf(const wxString& child, const wxString& parent) const {
    const auto range = m_Files->GetRelations().equal_range(parent);
    return std::any_of(range.first, range.second, [&child](const auto& pair) { return pair.second == child; });
}

std::vector<IOFSWrapper::Unmoved> IOFSWrapper::TakeUnmoved() {
    std::vector<Unmoved> unmoved;
    unmoved.swap(m_Unmoved);
    return unmoved;
}

wxString IOFSWrapper::UnreadableReason(int reason) {
    return reason == FilePathManager::EmptyFile ? wxString(wxS("The file is empty"))
                                                : wxString::FromUTF8(std::strerror(reason));
}

std::vector<std::pair<wxString, wxString>> IOFSWrapper::TakeUnreadable() {
    std::vector<std::pair<wxString, wxString>> unreadable;
    for (const auto& [path, reason] : m_Files->GetUnreadable())
        if (m_ToldUnreadable.insert(path).second)
            unreadable.emplace_back(path, UnreadableReason(reason));
    return unreadable;
}

std::vector<wxString> IOFSWrapper::TakeGone() {
    std::vector<wxString> gone;
    for (const wxString& path : m_Files->GetGone())
        if (m_ToldGone.insert(path).second)
            gone.push_back(path);
    return gone;
}

std::vector<wxString> IOFSWrapper::TakeListedTwice() {
    std::vector<wxString> twice;
    for (const wxString& path : m_Files->GetListedTwice())
        if (m_ToldListedTwice.insert(path).second)
            twice.push_back(path);
    return twice;
}

void IOFSWrapper::NoteToldUnreadable(const wxFileName& file) {
    m_ToldUnreadable.insert(FilePathManager::FullPath(file).GetFullPath());
}

bool IOFSWrapper::GetMeshesFolder(wxString& folder) {
    return GetSubFolder("Meshes", folder);
}

wxFileName IOFSWrapper::FindVolumeOfAnalysis(const wxFileName& analysis) {
    const wxString folder = analysis.GetPath();
    std::vector<wxFileName> found = ListMatching(ParentFolder(folder), "*.dcm");
    if (found.empty())
        found = ListMatching(folder, "*.dcm");
    return found.empty() ? wxFileName() : found.front();
}

FileNameList IOFSWrapper::CollectVolumeFiles(const wxFileName& volumeFile) {
    FileNameList files;
    if (!FileExists(volumeFile) || volumeFile.GetExt().Lower() != "dcm")
        return files;
    files.push_back(volumeFile);
    // The file named opens its own series: the patient's other series in the folder are volumes of
    // their own (registered when one of their files is named). A file whose header does not read, or a
    // file of another patient, stays, for the volume's reading to tell what is wrong with it where it
    // breaks the series.
    std::string series, patient;
    const bool named = SeriesOf(volumeFile, series, patient);
    std::vector<wxFileName> others;
    for (const wxFileName& file : ListMatching(volumeFile.GetPath(), "*.dcm"))
        if (file.GetFullPath() != volumeFile.GetFullPath())
            others.push_back(file);
    // Each file's header read once, all at once: the files a series' volume reads next come from the
    // same reads (the heads kept while the source lives), and no file is opened for its header again.
    std::vector<char> ownSeries(others.size(), 1);
    if (named) {
        std::vector<std::string> paths(others.size());
        for (std::size_t i = 0; i < others.size(); ++i)
            paths[i] = Path(others[i]);
        // Given up by the user, the open collects nothing.
        m_OpenCancelled = !ReadWhileWaiting(static_cast<int>(paths.size()), [&](int item) {
            std::string otherSeries, otherPatient;
            const std::size_t i = static_cast<std::size_t>(item);
            ownSeries[i] = !(SeriesOf(paths[i], otherSeries, otherPatient) && otherSeries != series &&
                             otherPatient == patient);
        });
        if (m_OpenCancelled)
            return FileNameList();
    }
    for (std::size_t i = 0; i < others.size(); ++i)
        if (ownSeries[i])
            files.push_back(others[i]);
    return files;
}

void IOFSWrapper::Open(const wxFileName& input) {
    m_LackedMemory = false;
    try {
        OpenInput(input);
    } catch (const std::bad_alloc&) {
        // The source is left as an opening that found no volume leaves it: nothing was written yet.
        SetVolumeUID(wxString());
        m_SeriesUid.clear();
        m_SeriesUidOf.Clear();
        m_LackedMemory = true;
        const std::string why = ProcessMemory::NotEnoughForVolume(0);
        SetErrorText(W(why));
        PersistenceLog::Instance().Print(0, "Cannot open volume %s: %s", Path(input).c_str(), why.c_str());
    }
}

void IOFSWrapper::OpenInput(const wxFileName& input) {
    PersistenceLog& log = PersistenceLog::Instance();
    if (!m_ReadHeads)
        m_ReadHeads = std::make_unique<Orvane::DataModule::FileHeadCache::Hold>();
    // No name is no volume asked for (the holder's first source, before the start names one): only a
    // named file that is not there is a failure to open.
    if (input.GetFullPath().empty())
        return;
    const wxFileName file = FilePathManager::FullPath(input);
    if (!FileExists(file)) {
        log.Print(0, "Cannot open volume %s", Path(input).c_str());
        return;
    }
    // A pipe, a device or a socket is never opened: reading one would wait for a writer.
    if (!IsRegularFile(file)) {
        log.Print(0, "Cannot open volume %s: not a regular file", Path(input).c_str());
        SetErrorText(file.GetFullPath() + wxS(": not a regular file"));
        return;
    }
    wxFileName volumeFile = file;
    wxFileName analysisFile;
    if (file.GetExt().Lower() == "xml") {
        log.Print(3, "%s is an Analysis3DInput", Path(file).c_str());
        analysisFile = file;
        volumeFile = FindVolumeOfAnalysis(file);
    }
    if (!volumeFile.IsOk())
        return;
    m_Registry = wxFileName(volumeFile.GetPath(), "FilesManager", "xml");
    if (!m_Copying && !m_Record)
        m_Record = std::make_unique<Platform::Win32::StoreRecord>(U(FilePathManager::FullPath(m_Registry).GetPath()),
                                                                  "files");
    const bool registryExisted = FileExists(m_Registry);
    m_TableMadeByOpening = !registryExisted;
    // An analysis whose file is gone (deleted, or renamed in the table alone) stays listed with what hangs
    // below it: the open asks about it as about one that cannot be read, and the file put back opens
    // again with its snapshots.
    m_Files->KeepWhenGone(GetTypeName(Analysis3DType));
    const bool loaded = m_Files->Load(m_Registry);
    // An analysis opens the volume the table lists it under: the folder's first DICOM file may be of
    // another of its series.
    if (loaded && analysisFile.IsOk())
        FindListedVolumeOf(analysisFile, volumeFile);
    wxString uid;
    m_TableReadAtOpening = loaded && m_Files->FindUidByPath(volumeFile, uid);
    if (m_TableReadAtOpening && !analysisFile.IsOk())
        SeparateNamedSeries(volumeFile, uid);
    if (!m_TableReadAtOpening) {
        const FileNameList files = CollectVolumeFiles(volumeFile);
        // An open the user gave up while its headers were read registers nothing and has no volume.
        if (m_OpenCancelled) {
            log.Print(2, "Opening %s was cancelled while the headers of its folder's files were read",
                      Path(volumeFile).c_str());
            return;
        }
        // The volume file first, then each other file on its own: one that cannot be registered (empty,
        // or another volume's, as a series put into the folder later meets the first one's) is left out
        // alone. Registering the list stopped at it, leaving the volume only the files listed before it:
        // a single slice, shown as a whole volume. A file that is there but may not be read may be one
        // of the volume's slices: the volume is not opened without it, and nothing is written.
        const wxString key = m_Files->NewKey();
        const wxString type = GetTypeName(VolumeType);
        const bool registered = !files.empty() && m_Files->AddFile(files.front(), type, key);
        if (!files.empty() && !registered && RefuseUnreadable(files.front()))
            return;
        // The registration is written with the first change the volume's work makes, or when the source
        // goes: an opening the load then refuses (a file that is no DICOM, a slice cut short) writes
        // nothing in the folder (ForgetFailedOpening).
        if (registered) {
            for (auto file = files.begin() + 1; file != files.end(); ++file)
                if (!m_Files->AddFile(*file, type, key) && RefuseUnreadable(*file))
                    return;
        }
        // Each file of the folder was tried: none that may not be read is there.
        m_SlicesChecked = true;
    }
    m_Files->FindUidByPath(volumeFile, uid);
    SetVolumeUID(uid);
    m_SeriesUid.clear();
    m_SeriesUidOf = volumeFile;
    // The folder a copy is built in (a new one) holds the volume's files alone: there is no older
    // context there to take in (each analysis of the source is copied on its own).
    const bool newCopy = m_Copying && m_DeferSaves;
    if (!GetVolumeUID().empty() && !registryExisted && !newCopy)
        ImportOlderContexts(volumeFile, analysisFile);
    wxString analysisUid;
    if (analysisFile.IsOk())
        m_Files->FindUidByPath(analysisFile, analysisUid);
    if (!SetDefaultAnalysis3D(analysisUid) && analysisFile.IsOk()) {
        SetVolumeUID(wxString());
        m_SeriesUid.clear();
        m_SeriesUidOf.Clear();
    }
}

void IOFSWrapper::FindListedVolumeOf(const wxFileName& analysis, wxFileName& volumeFile) const {
    wxString uid;
    if (!m_Files->FindUidByPath(analysis, uid))
        return;
    for (const auto& [parent, child] : m_Files->GetRelations()) {
        wxFileName file;
        wxString type;
        if (child == uid && m_Files->GetFile(parent, file, type) && type == GetTypeName(VolumeType)) {
            volumeFile = file;
            return;
        }
    }
}

void IOFSWrapper::SeparateNamedSeries(const wxFileName& volumeFile, const wxString& uid) {
    wxFileName first;
    wxString type;
    if (!m_Files->GetFile(uid, first, type) || type != GetTypeName(VolumeType) ||
        first.GetFullPath() == volumeFile.GetFullPath())
        return;
    std::string series, patient, firstSeries, firstPatient;
    if (!SeriesOf(volumeFile, series, patient) || !SeriesOf(first, firstSeries, firstPatient) ||
        firstSeries == series)
        return;
    // Its series' files, of another patient too (which the volume's reading then tells), go with it.
    FileNameList files, own{volumeFile};
    m_Files->GetFiles(uid, files);
    for (const wxFileName& file : files) {
        std::string otherSeries, otherPatient;
        if (file.GetFullPath() != volumeFile.GetFullPath() && SeriesOf(file, otherSeries, otherPatient) &&
            otherSeries == series)
            own.push_back(file);
    }
    // Written with the first change the volume's work makes, or when the source goes, as a registration
    // is: an opening the load refuses leaves the table as it was.
    wxString key;
    if (m_Files->MoveFilesToNewKey(own, uid, key))
        PersistenceLog::Instance().Print(2, "%s is of another series than the volume %s it was listed with: its "
                                            "series' %d files are the volume %s",
                                         Path(volumeFile).c_str(), U(uid).c_str(), static_cast<int>(own.size()),
                                         U(key).c_str());
}

bool IOFSWrapper::RefuseUnreadable(const wxFileName& file) {
    const int error = ReadError(file);
    if (error == 0)
        return false;
    PersistenceLog::Instance().Print(0, "Cannot open volume: %s cannot be read: %s", Path(file).c_str(),
                                     std::strerror(error));
    SetSystemError(file.GetFullPath(), error);
    // What the opening registered goes unsaved: the folder is left as it was.
    m_Files = std::make_unique<FilePathManager>(GetApplicationName(), GetApplicationVersion());
    m_Registry.Clear();
    m_Record.reset();
    m_TableMadeByOpening = false;
    m_TableReadAtOpening = false;
    SetVolumeUID(wxString());
    m_SeriesUid.clear();
    m_SeriesUidOf.Clear();
    return true;
}

bool IOFSWrapper::FindUnreadableSlice(const std::vector<std::string>& paths) {
    if (m_SlicesChecked)
        return false;
    wxFileName volume;
    if (!VolumeFile(volume))
        return false;
    m_SlicesChecked = true;
    const std::unordered_set<std::string> listed(paths.begin(), paths.end());
    // A slice the table lists that does not read now stays listed: the volume is not opened without it.
    for (const auto& [path, reason] : m_Files->GetUnreadable())
        if (listed.count(U(path)) != 0 && RefuseUnreadable(wxFileName(path)))
            return true;
    for (const wxFileName& file : ListMatching(volume.GetPath(), "*.dcm"))
        if (listed.count(Path(file)) == 0 && RefuseUnreadable(file))
            return true;
    return false;
}

void IOFSWrapper::ForgetFailedOpening() {
    if (!m_Registry.IsOk())
        return;
    // A table the opening made and wrote (older contexts taken in) goes; one that was there before stays
    // as it is, what the opening registered in it unwritten. Another viewer may have put its own table
    // there since: the file is first moved aside, so that the one looked at is the one removed, and goes
    // only when it holds what this opening wrote; another's goes back.
    if (m_TableMadeByOpening && FileExists(m_Registry)) {
        const std::string table = Path(m_Registry);
        std::string aside;
        const int held = Platform::Win32::TemporaryFile::Create(U(m_Registry.GetPath()), ".tmp.", ".part", aside);
        if (held >= 0) {
            if (std::rename(table.c_str(), aside.c_str()) != 0 || m_Files->HoldsWhatThisWrote(wxFileName(W(aside)))) {
                Platform::Win32::TemporaryFile::Remove(aside);
            } else if (Platform::Win32::MoveToFreeName(aside.c_str(), table.c_str()) == 0) {
                Platform::Win32::StoreRecord::DoneInForce(aside);
            } else {
                // A third table put in place meanwhile: the one moved aside stays beside it, no one's lost.
                PersistenceLog::Instance().Print(2, "Another viewer's table stays as %s beside the one put in "
                                                    "place since", aside.c_str());
                Platform::Win32::StoreRecord::DoneInForce(aside);
            }
            ::close(held);
        }
    }
    m_Registry.Clear();
    m_Record.reset();
}

void IOFSWrapper::ImportOlderContexts(const wxFileName& volumeFile, wxFileName& analysisFile) {
    std::unique_ptr<IOWrapperClient> importer = CreateIOWrapperClient(volumeFile);
    if (!importer)
        return;
    FileNameList imported;
    for (const ImportedContext& context : importer->Collect(volumeFile)) {
        wxFileInputStream stream(context.ContextFile.GetFullPath());
        if (!stream.IsOk())
            continue;
        ObjectDescription description;
        description.Name = context.Name;
        description.Comment = context.Comment;
        wxString analysisUid;
        if (!CreateAnalysis3D(stream, description, analysisUid))
            continue;
        imported.push_back(context.ContextFile);
        wxFileName stored;
        if (analysisFile.IsOk() && analysisFile.GetFullPath() == context.ContextFile.GetFullPath() &&
            m_Files->GetPath(analysisUid, stored))
            analysisFile = stored;
        for (const wxFileName& image : context.SnapshotImages) {
            wxString snapshotUid;
            if (CreateSnapshot(analysisUid, image, snapshotUid))
                imported.push_back(image);
        }
        for (const auto& [image, overlay] : context.ImageOverlayPairs) {
            DataCrossSectionXray3D* payload = new DataCrossSectionXray3D();
            ClientDataPtr handle(payload);
            payload->SetImageFileName(image);
            Portability::XmlStream text;
            if (FileSystemAccess::Read(overlay, text))
                payload->SetImageOverlay(text);
            wxString crossSectionUid;
            if (CreateCrossSection(analysisUid, handle, crossSectionUid)) {
                imported.push_back(image);
                imported.push_back(overlay);
            }
        }
        if (context.IsDefault)
            SetDefaultAnalysis3D(analysisUid);
    }
    importer->RemoveImported(imported);
}

const wxString& IOFSWrapper::GetSeriesUid() const {
    if (m_SeriesUidOf.IsOk()) {
        ReadSeriesUid(m_SeriesUidOf, m_SeriesUid);
        m_SeriesUidOf.Clear();
    }
    return m_SeriesUid;
}

bool IOFSWrapper::GetVolumeFileName(wxFileName& file) {
    return VolumeFile(file);
}

bool IOFSWrapper::GetVolumeFileNames(FileNameList& files) {
    if (GetVolumeUID().empty() || !m_Files->GetFiles(GetVolumeUID(), files))
        return false;
    std::vector<std::string> paths;
    paths.reserve(files.size());
    for (const wxFileName& file : files)
        paths.push_back(Path(file));
    if (FindUnreadableSlice(paths)) {
        files.clear();
        return false;
    }
    return true;
}

bool IOFSWrapper::GetVolumeFilePaths(std::vector<std::string>& paths) {
    paths.clear();
    if (GetVolumeUID().empty() || !m_Files->GetFullPaths(GetVolumeUID(), paths))
        return false;
    // A table written before a slice became unreadable names it, and drops it as it is read: the
    // volume is not given without it. Asked once, as the volume opens: later, another series' file
    // copied in, or a slice that stops reading, is told by the work that reads it.
    if (FindUnreadableSlice(paths)) {
        paths.clear();
        return false;
    }
    return true;
}

bool IOFSWrapper::GetVolumeGeneralInfo(ObjectDescription& description) {
    wxFileName volume;
    if (!VolumeFile(volume))
        return false;
    DicomReader reader;
    if (!reader.Load(Path(volume), 0))
        return false;
    description.Name = FolderName(volume.GetPath());
    description.Comment.clear();
    description.CreationDate = ToDateTime(reader.GetInstanceDateTime());
    description.Uid = GetVolumeUID();
    return true;
}

bool IOFSWrapper::TransferFilesToNewFolder(const FileNameList& files, wxString& targetFolder, FileNameList& stored,
                                           bool rename) {
    if (files.empty())
        return false;
    const wxString parent = ParentFolder(targetFolder);
    if (!FolderExists(parent) || CheckFreeSpace(wxFileName(parent, "x"), 0))
        return false;
    MakeUniqueFolderName(targetFolder);
    if (!NoteMade(wxFileName(targetFolder), true))
        return false;
    if (!FileUtilsUTF8::CreateFolder(U(targetFolder)))
        return FailWith(targetFolder, errno != 0 ? errno : EIO);
    bool ok = true;
    if (m_Copying && !rename) {
        ok = CopyFilesInto(files, targetFolder, stored);
    } else {
        for (const wxFileName& file : files) {
            wxFileName target(targetFolder, file.GetFullName());
            if (rename) {
                wxString instanceUid;
                ReadInstanceUid(file, instanceUid);
                target = wxFileName(targetFolder, instanceUid, "dcm");
            }
            if (CheckPathLength(target) || CheckFreeSpace(target, static_cast<int32_t>(file.GetSize().GetLo()))) {
                ok = false;
                break;
            }
            errno = 0;
            if (!TransferFile(file, target)) {
                NoteFailedWrite(target, errno);
                stored.clear();
                ok = false;
                break;
            }
            stored.push_back(target);
        }
    }
    if (!ok && m_Copying) {
        // A copy that stopped part way leaves nothing of itself: the folder is new, its files copies.
        RemoveCopy(targetFolder);
        stored.clear();
        return false;
    }
    // A folder that can be removed holds nothing: nothing was stored.
    if (::rmdir(U(targetFolder).c_str()) == 0)
        return false;
    return ok;
}

bool IOFSWrapper::CopyFilesInto(const FileNameList& files, const wxString& folder, FileNameList& stored) {
    // Each file as the loop of TransferFilesToNewFolder takes it: its path's length, then the space for
    // it, then the copy; the first that fails, in the files' order, stops the copy with its error code.
    struct Copy {
        wxFileName target;
        std::string from, to, folder;
        int32_t outcome = NoError;
        // The system's reason of a copy that failed.
        int reason = 0;
        // Why the copied slice is not whole, naming the volume's file.
        std::string notWhole;
    };
    std::vector<Copy> copies(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        Copy& copy = copies[i];
        copy.target = wxFileName(folder, files[i].GetFullName());
        copy.from = Path(files[i]);
        copy.to = Path(copy.target);
        copy.folder = U(copy.target.GetPath());
        copy.outcome = copy.target.GetFullPath().length() > 260 ? PathTooLong : NoError;
        copy.reason = copy.outcome == PathTooLong ? ENAMETOOLONG : 0;
    }
    // The files are copied at once on the worker threads: each copy is the system's work on one core,
    // and a volume's hundreds of files copied one after the other took longer than the system's own copy
    // of the folder. They are handed over in their order. The count handed over takes in the one that
    // failed: a failure of the last file counts as one all the same.
    bool failed = false;
    const int handed = VolumeParallel::ForOrdered(
        static_cast<int>(copies.size()),
        [&copies](int item, int) {
            Copy& copy = copies[static_cast<std::size_t>(item)];
            if (copy.outcome != NoError)
                return;
            struct stat status {};
            uint64_t available = 0;
            const int64_t bytes = ::stat(copy.from.c_str(), &status) == 0 ? static_cast<int64_t>(status.st_size) : 0;
            if (!FileUtilsUTF8::AvailableSpace(copy.folder, available) ||
                (bytes > 0 && available < static_cast<uint64_t>(bytes))) {
                copy.outcome = NotEnoughSpace;
                copy.reason = ENOSPC;
            } else if (!FileUtilsUTF8::CopyFileReplacing(copy.from, copy.to)) {
                // The files share the drive: one that fills it fails part way, after the check.
                copy.reason = errno != 0 ? errno : EIO;
                copy.outcome = ErrorCodeOf(copy.reason, TransferFailed);
                // A file of the source that may not be read (a slice made unreadable since the volume
                // opened) is no fault of the place written to: its "Permission denied" is the source's.
                if (::faccessat(AT_FDCWD, copy.from.c_str(), R_OK, AT_EACCESS) != 0) {
                    copy.reason = errno != 0 ? errno : EACCES;
                    copy.outcome = SourceUnreadable;
                }
            } else if (std::string why = WhyNotWhole(copy.to); !why.empty()) {
                // The copy is checked as the open reads a slice: one cut short on the disk since the
                // open (or by the write) would give a medium whose volume does not open. The copy holds
                // the volume file's bytes: it is that file the words name.
                for (std::string::size_type at = why.find(copy.to); at != std::string::npos;
                     at = why.find(copy.to, at + copy.from.size()))
                    why.replace(at, copy.to.size(), copy.from);
                copy.notWhole = std::move(why);
                copy.outcome = SourceUnreadable;
            }
        },
        [&](int item) {
            const Copy& copy = copies[static_cast<std::size_t>(item)];
            if (copy.outcome != NoError) {
                SetErrorCode(copy.outcome);
                const wxString& from = files[static_cast<std::size_t>(item)].GetFullPath();
                const wxString reason = wxString::FromUTF8(std::strerror(copy.reason));
                SetErrorText(!copy.notWhole.empty() ? wxString::FromUTF8(copy.notWhole)
                             : copy.outcome == SourceUnreadable
                                 ? wxString::Format(wxS("%s could not be read: %s"), from, reason)
                                 : wxString::Format(wxS("%s could not be copied to %s: %s"), from,
                                                    copy.target.GetFullPath(), reason));
                failed = true;
                return false;
            }
            stored.push_back(copy.target);
            return true;
        });
    if (!failed && handed == static_cast<int>(copies.size()))
        return true;
    stored.clear();
    return false;
}

bool IOFSWrapper::CreateVolume(const wxString&, const FileNameList& files, const ObjectDescription& description,
                               wxString& reference) {
    SetErrorCode(NoError);
    SetErrorText(wxString());
    wxFileName volume;
    if (files.empty() || !VolumeFile(volume) || !FolderExists(volume.GetPath()) ||
        wxFileName::DirName(volume.GetPath()).GetDirCount() < 2)
        return false;
    const wxString parent = FilePathManager::FullPath(wxFileName::DirName(ParentFolder(volume.GetPath()))).GetPath();
    const wxFileName inParent(parent, "x");
    if (CheckFolderWritable(inParent) || CheckFreeSpace(inParent, 0))
        return false;
    // What a reformat killed before its end left here goes first: its new volume's folder, never put in
    // place, as its record names it.
    SweepLeftovers(U(parent), "volume");
    // The new volume is made whole in a folder of its own beside the first, noted before it is made in a
    // record of its own there, and put in place under its name by one rename: a reformat killed on the way
    // leaves no part of a volume under that name (the next one took "#1"), and its folder goes by that
    // record at the next run.
    Platform::Win32::StoreRecord record(U(parent), "volume");
    wxString target = wxFileName(parent, "").GetPathWithSep() + "VOL_" + description.Name;
    MakeUniqueFolderName(target);
    std::string staging;
    const int held = Platform::Win32::TemporaryFile::CreateFolder(U(parent), ".VOL_", staging);
    if (held < 0)
        return FailWith(parent, errno != 0 ? errno : EIO);
    FileNameList stored;
    bool created = true;
    for (const wxFileName& file : files) {
        const wxFileName placed(target, file.GetFullName());
        const wxFileName staged(W(staging), file.GetFullName());
        if (CheckPathLength(placed) || CheckFreeSpace(staged, static_cast<int32_t>(file.GetSize().GetLo()))) {
            created = false;
            break;
        }
        errno = 0;
        if (!TransferFile(file, staged)) {
            created = FailWith(staged.GetFullPath(), errno != 0 ? errno : EIO);
            break;
        }
        stored.push_back(placed);
    }
    // Private while it is filled, the volume is put in place with the modes the umask gives a new folder
    // and new files, as a copy of it would have: another user of the workstation opens it (it had stayed
    // the staging folder's drwx------).
    for (std::size_t i = 0; created && i < files.size(); ++i) {
        const std::string staged = U(wxFileName(W(staging), files[i].GetFullName()).GetFullPath());
        const int file = ::open(staged.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (file < 0 || !Platform::Win32::SetFileMode(file, Platform::Win32::NewFileMode()))
            created = FailWith(W(staged), errno != 0 ? errno : EIO);
        if (file >= 0)
            ::close(file);
    }
    if (created && !Platform::Win32::SetFileMode(held, Platform::Win32::NewFolderMode()))
        created = FailWith(W(staging), errno != 0 ? errno : EIO);
    // The record tells where the folder goes; what it names under that name once there is the new volume,
    // whole, which no sweep removes.
    if (created && !record.Note(staging, Platform::Win32::StoreRecord::Kind::Move, U(target)))
        created = FailWith(parent, errno != 0 ? errno : EIO);
    // Under a name nothing takes: one that another program took meanwhile leaves the next free one.
    for (int attempt = 0; created && attempt < 100; ++attempt) {
        const std::string name = U(target);
        if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
            break;
        int error = errno;
        // A file system without that rename: the name taken first by an empty folder of this store's, which
        // the rename then replaces.
        if (error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) {
            if (::mkdir(name.c_str(), 0700) == 0) {
                if (std::rename(staging.c_str(), name.c_str()) == 0)
                    break;
                error = errno;
                ::rmdir(name.c_str());
            } else {
                error = errno;
            }
        }
        if ((error != EEXIST && error != ENOTEMPTY) || attempt == 99) {
            created = FailWith(target, error);
            break;
        }
        target = wxFileName(parent, "").GetPathWithSep() + "VOL_" + description.Name;
        MakeUniqueFolderName(target);
    }
    if (created) {
        Platform::Win32::StoreRecord::DoneInForce(staging);
        reference = wxFileName(target, stored.front().GetFullName()).GetFullPath();
    } else {
        // Nothing of it stays: the files the reformat wrote for it are gone with its folder.
        RemoveCopy(W(staging));
        Platform::Win32::StoreRecord::DoneInForce(staging);
    }
    ::close(held);
    IOWRAPPER_LOG_OUTCOME(created, "%successfull volume creation (volume path : %s)", U(reference).c_str());
    IOWRAPPER_LOG_OUTCOME(created, "%successfull volume creation UID : %s", U(reference).c_str());
    return created;
}

bool IOFSWrapper::GetVolumeList(VolumeList& volumes) {
    volumes.clear();
    wxFileName volume;
    VolumeFile(volume);
    wxString patientId;
    ReadPatientId(volume, patientId);
    std::map<std::string, wxString> guideVolumes;
    std::map<std::string, std::vector<wxString>> guideMeshes;
    const wxString parent = ParentFolder(volume.GetPath());
    std::error_code error;
    std::filesystem::directory_iterator entry(std::filesystem::u8path(U(parent)), error);
    for (std::filesystem::directory_iterator end; !error && entry != end; entry.increment(error)) {
        const std::vector<wxFileName> files = ListMatching(W(entry->path().u8string()), "*.dcm");
        if (files.empty())
            continue;
        DicomReader reader;
        if (!reader.Load(Path(files.front()), 0) || W(reader.GetPatientId()) != patientId || !reader.IsGuide())
            continue;
        if (reader.IsMesh())
            guideMeshes[reader.GetReferencedSeriesUid()].push_back(files.front().GetFullPath());
        else
            guideVolumes.emplace(reader.GetSeriesInstanceUid(), files.front().GetFullPath());
    }
    for (const auto& [seriesUid, path] : guideVolumes) {
        const auto meshes = guideMeshes.find(seriesUid);
        if (meshes == guideMeshes.end())
            volumes.emplace_back(path, wxString());
        else
            for (const wxString& mesh : meshes->second)
                volumes.emplace_back(path, mesh);
    }
    return true;
}

IOFSWrapper::IOFSWrapper(IOWrapperBase& source, const wxFileName& destination, uint8_t mode)
    : IOWrapperBase(wxString(), source.GetApplicationName(), source.GetApplicationVersion()),
      m_Files(std::make_unique<FilePathManager>(source.GetApplicationName(), source.GetApplicationVersion())),
      m_Copying(1), m_DeferSaves(mode == 0) {
    m_OwnGuideFolders = mode == 0;
    // The folder's table as it is now: what another viewer of the folder stored there since this source
    // last read or wrote it (a snapshot, an analysis) is taken in first, so that the copy holds what the
    // folder holds.
    if (auto* const fileSource = dynamic_cast<IOFSWrapper*>(&source))
        fileSource->SaveRegistry();
    wxFileName toOpen;
    bool listed = true;
    wxString temporary;
    if (mode == 0) {
        FileNameList files;
        FileNameList stored;
        // What a copy killed before its end left where this one goes (its staging folder, as its record
        // there names it) goes first; this copy's staging folder is noted in a record of its own there
        // before it is made. A killed export had left its staging folder on the key for good.
        const wxString medium = ParentFolder(destination.GetFullPath());
        if (FolderExists(medium)) {
            SweepLeftovers(U(medium), "export");
            m_StagingRecord = std::make_unique<Platform::Win32::StoreRecord>(U(medium), "export");
        }
        temporary = wxFileName(medium, "").GetPathWithSep() + ".tmp";
        listed = CopyAsked(source, [&] { return source.GetVolumeFileNames(files); }) &&
                 TransferFilesToNewFolder(files, temporary, stored, false);
        if (listed && !stored.empty())
            toOpen = stored.front();
    } else {
        const std::vector<wxFileName> found = ListMatching(destination.GetFullPath(), "*.dcm");
        if (!found.empty())
            toOpen = found.front();
    }
    if (toOpen.IsOk()) {
        // What the copy's opening cannot have memory for fails the copy as it came.
        OpenInput(toOpen);
        // Read where the copy is built: the folder is renamed at its end.
        GetSeriesUid();
    }
    if (listed && !GetVolumeUID().empty())
        CopyAnalyses(source, mode);
    // The folder the copy is built in, then the one it is renamed to.
    wxString copyFolder = mode == 0 && toOpen.IsOk() ? toOpen.GetPath() : wxString();
    const wxString builtFolder = copyFolder;
    if (mode == 0 && toOpen.IsOk() && !m_CopyFailed) {
        wxString target = destination.GetFullPath();
        MakeUniqueFolderName(target);
        const wxString built = toOpen.GetPath();
        if (FileUtilsUTF8::MoveFile(U(built), U(target))) {
            copyFolder = target;
            // The renamed folder holds what the table names, each file under the same name: the table
            // follows it rather than being written, read back and every file opened again.
            m_Files->FolderMoved(built, target);
            m_Registry = wxFileName(target, "FilesManager", "xml");
            // In place, the copy is the medium's with its guides' folders: a later sweep leaves them to
            // it, as it leaves the folder renamed.
            if (m_StagingRecord)
                for (const auto& [name, folder] : m_GuideFolders)
                    m_StagingRecord->Done(U(folder));
        }
    }
    m_Copying = 0;
    m_DeferSaves = false;
    // Without its table the copy's analyses are lost to whoever opens it: a table that cannot be
    // written fails the copy, told with the table and why, as does whatever failed it before.
    if (m_CopyFailed || !m_Registry.IsOk() || !SaveRegistryTold()) {
        // Nor does a failed copy stay behind without its table, a volume whose analyses are lost; nor is
        // its table written into the folder gone; nor do the x-ray guides' folders it made stay.
        if (!copyFolder.empty()) {
            RemoveCopy(copyFolder, builtFolder);
            m_Registry.Clear();
        }
        for (const auto& [name, folder] : m_GuideFolders)
            RemoveCopy(folder);
        SetVolumeUID(wxString());
        m_SeriesUid.clear();
        m_SeriesUidOf.Clear();
    }
    m_OwnGuideFolders = false;
    m_GuideFolders.clear();
    // The staging folder is in place, or gone.
    m_StagingRecord.reset();
}

} // namespace IOWrapper

namespace DataSources::Services {

Orvane::ServiceSlot<IHeaderReadWait>& HeaderReadWait() {
    static Orvane::ServiceSlot<IHeaderReadWait> slot;
    return slot;
}

} // namespace DataSources::Services
