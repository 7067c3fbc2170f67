#pragma once

#include "DataSources/IOWrapperBase.h"

#include "Common/FileHeadCache.h"
#include "FileUtils/XmlStream.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Platform::Win32 {
class StoreRecord;
}

namespace IOWrapper {

class FilePathManager;
class DataCrossSectionXray3D;
class DataCrossSectionSC;

// The data source over the file system: a volume is the DICOM files of one folder, and every object stored
// about it is a file in sub-folders (or, for x-ray guides and new volumes, sibling folders), registered in
// the folder's `FilesManager.xml`. An object's UID is its key there.
class IOFSWrapper : public IOWrapperBase {
public:
    enum FileObjectType : int32_t {
        VolumeType = 0, Analysis3DType, OverlayType, LocalizerType, CrossectionType, SnapshotType,
        XRayGuideType, SurgicalGuideType, ToothSegmentationType, VirtualModelType, GenericMeshType,
    };

    // Opens the volume of a DICOM file or of an analysis file.
    IOFSWrapper(const wxFileName& file, const wxString& applicationName, const wxString& applicationVersion);
    // Copies the source's volume folder with its objects: mode 0 into a new folder named by the destination
    // (built beside it under ".tmp", then renamed; the staging folder a copy killed there left, as its
    // record names it, removed first), other modes into the existing folder of the destination.
    IOFSWrapper(IOWrapperBase& source, const wxFileName& destination, uint8_t mode);
    ~IOFSWrapper() override;

    // What such a copy left off of a source of the file system, which its table lists none of: a listed
    // analysis whose file holds nothing to copy (gone, no plain file, or empty: the damage an opening
    // keeps listed so that the file put back opens again), with what hangs below it; or, below an
    // analysis copied, a picture (a snapshot of a view with its secondary-capture copy, a screenshot, an
    // x-ray guide) one of whose files holds nothing to copy, or that its listed files do not make whole,
    // alone. A file that is there and cannot be read fails the copy instead (the user can mend it).
    struct LeftOff {
        // The file as the source lists it, and why there is nothing to copy (the system's words).
        wxString file;
        wxString reason;
        // What hangs below an analysis, left off with it, as the gallery shows it: the snapshots of views
        // (x-ray cross sections, each with its secondary-capture copy), the screenshots, and the x-ray
        // guides.
        int snapshots = 0;
        int screenshots = 0;
        int guides = 0;
    };
    // What the copy left off, in the source's order of its analyses and of what hangs below each.
    const std::vector<LeftOff>& GetLeftOff() const { return m_LeftOff; }

    using IOWrapperBase::LinkMesh;

    wxString GetParentVolumeUID() override { return wxString(); }
    bool GetVolumeFileName(wxFileName& file) override;
    bool GetVolumeGeneralInfo(ObjectDescription& description) override;
    bool GetVolumeFileNames(FileNameList& files) override;
    bool GetVolumeFilePaths(std::vector<std::string>& paths) override;
    bool CreateVolume(const wxString& parentVolumeUid, const FileNameList& files, const ObjectDescription& description,
                      wxString& reference) override;
    bool GetDefaultAnalysis3D(wxString& uid) override;
    bool SetDefaultAnalysis3D(const wxString& uid) override;
    bool GetAnalysis3DUIDList(UidList& uids) override;
    bool CreateAnalysis3D(wxInputStream& content, const ObjectDescription& description, wxString& uid) override;
    bool DeleteAnalysis3D(const wxString& uid) override;
    bool GetAnalysis3DContents(const wxString& uid, wxOutputStream& content, ObjectDescription& description) override;
    bool SetAnalysis3DContents(const wxString& uid, wxInputStream& content, const ObjectDescription& description) override;
    bool CreateCrossSection(const wxString& analysisUid, const ClientDataPtr& payload, wxString& uid) override;
    bool UpdateCrossSection(const wxString& uid, ClientData* payload) override;
    bool GetCrossSection(const wxString& uid, ClientDataPtr& payload) override;
    bool RemoveCrossSection(const wxString& uid, FileNameList& removedFiles) override;
    bool DeleteCrossSection(const wxString& uid) override;
    bool GetCrossSectionUIDList(const wxString& analysisUid, UidList& uids) override;
    bool GetCrossSectionChild(const wxString& uid, wxString& childUid) override;
    bool GetSnapshotUIDList(const wxString& analysisUid, UidList& uids) override;
    bool GetSnapshotFileName(const wxString& uid, wxFileName& file) override;
    bool CreateSnapshot(const wxString& analysisUid, const wxFileName& image, wxString& uid) override;
    bool DeleteSnapshot(const wxString& uid) override;
    bool GetGuideUIDList(const wxString& parentUid, const int32_t& meshKind, UidList& uids) override;
    bool GetAnalysis3DOfChild(const wxString& instanceUid, const int32_t& meshKind, wxString& uid) override;
    bool GetObjectFileName(const wxString& uid, wxFileName& file) override;
    bool CreateMesh(const wxString& parentVolumeUid, const wxString& parentUid, const int32_t& meshKind,
                    const wxFileName& meshFile, const ObjectDescription& description, wxString& uid) override;
    bool DeleteMesh(const wxString& uid) override;
    bool LinkMesh(const wxString& parentUid, const int32_t& meshKind, const wxString& meshReference) override;
    bool UnLinkMesh(const wxString& uid) override;
    bool GetVolumeList(VolumeList& volumes) override;
    bool GetMeshFileName(const wxString& meshUid, wxFileName& file) override;

    bool GetCapturesFolder(wxString& folder);
    // Files the object (a snapshot, a cross section) below another analysis of the volume than the one
    // it was stored under, and saves the table. False for an object or analysis not registered.
    bool MoveToAnalysis(const wxString& uid, const wxString& from, const wxString& to);
    // From HoldTableWrites to its matching WriteHeldTable the changes made to the file table are not
    // written as each is made: the last WriteHeldTable writes them all at once (`write`), so that a
    // viewer killed in between leaves FilesManager.xml as it was or with every one of them. False when
    // that write fails, with the error code and text (the table's path and the system's words) set.
    void HoldTableWrites() { ++m_HeldTableWrites; }
    bool WriteHeldTable(bool write = true);
    // Removes what this source's stores that were killed before their end left in the volume folder's
    // tree, as their records tell it (StoreRecord.h: each store notes a file, before it makes it under its
    // final name, in a record of its own beside FilesManager.xml, and marks it done once the table lists it
    // or the store took it back), for each record of this user's whose viewer no longer runs: the files and
    // folders it names that FilesManager.xml lists nowhere (neither as this source holds it nor as the
    // file holds it now), whatever else a viewer still running names. The same for what a killed reformat
    // left beside the volume folder (its new volume's folder, before it was put in place). Nothing else is
    // removed, of any name or date, and nothing listed changes: a picture a killed "store as another
    // analysis" was taking along stays below the analysis the table lists it under (TakeUnmoved tells
    // it). Nothing when FilesManager.xml is there and cannot be read: what it lists is not known.
    // The table is read again once the records are, so that what a viewer listed before it ended its
    // record counts as listed. A record that holds a line no store writes is logged and left as it is.
    // Answers how many files and folders went.
    int RemoveLeftovers();
    // Before a "store as another analysis" makes its new analysis: each picture (UID) that goes with it is
    // noted as leaving the analysis `from`, so that the open after a viewer killed before the table listed
    // the new analysis tells what that store did not finish (RemoveLeftovers). False, the error set, when
    // the record cannot be written.
    bool NoteLeaving(const std::vector<wxString>& pictures, const wxString& from);
    // A picture a "store as another analysis" that ended before its end was taking along, still below the
    // analysis it was leaving, where it stays (full paths of both files).
    struct Unmoved {
        wxString picture;
        wxString analysis;
    };
    // What the last RemoveLeftovers found so, each once.
    std::vector<Unmoved> TakeUnmoved();
    // The listed files that cannot be read now (their mode, a share that does not answer, or empty), each
    // with the reason (the system's words), each once: the ones given out before are not given again. They
    // stay listed. An analysis whose file is gone is among them, listed still.
    std::vector<std::pair<wxString, wxString>> TakeUnreadable();
    // The listed files that are no longer there (full paths), each once: their entries left the table.
    std::vector<wxString> TakeGone();
    // The files the table lists more than once (full paths), each once: the entries after the first left
    // it.
    std::vector<wxString> TakeListedTwice();
    // The words for the reason of a listed file that cannot be read (FilePathManager::GetUnreadable).
    static wxString UnreadableReason(int reason);
    // The file was told to the user as one that cannot be read: TakeUnreadable does not give it again.
    void NoteToldUnreadable(const wxFileName& file);
    bool GetMeshesFolder(wxString& folder);

    static wxString GetTypeName(int32_t type);
    // Mesh kinds 0 to 4 are types 6 to 10; -1 for any other kind.
    static int32_t MeshKindToType(int32_t meshKind);
    // While a file of the name exists (or `taken` holds for the name): base name "#0001" ... "#9999";
    // after that the name stays.
    static void MakeUniqueFileName(wxFileName& file, const std::function<bool(const wxFileName&)>& taken = {});
    // A folder of more than one component whose name something there takes (a folder, a file, a link)
    // becomes name "#1", "#2", ... until free (FileUtilsUTF8::FreeFolderName).
    static void MakeUniqueFolderName(wxString& folder);

    // The checks answer true when the check fails, after setting the error code and the error text
    // (the path checked and the system's words for what failed).
    bool CheckPathLength(const wxFileName& file);
    bool CheckFolderWritable(const wxFileName& file);
    bool CheckFileWritable(const wxFileName& file);
    bool CheckFreeSpace(const wxFileName& file, int32_t bytes);

    // The series UID of the volume, read from its first file's header when first asked: a source opened
    // to look at its analyses alone (a browser's scan of a medium) reads no file header.
    const wxString& GetSeriesUid() const;
    FilePathManager& GetFileTable() { return *m_Files; }
    // The volume opened could not be read after all: nothing of the opening is written in the volume's
    // folder (the opening writes its registration only with the first change made or as the source
    // goes), the file table the opening made and wrote there goes when the file is still the one it
    // wrote (never one another viewer wrote there since), and nothing more is written (the folder is left
    // as it was). A table that was there before stays as it is.
    void ForgetFailedOpening();
    // From its opening on, the source keeps what was read of its files' starts (their headers), so
    // that the volume's load and the first work on it read none of them again (FileHeadCache); the
    // program lets them go once the volume is open, or they go with the source.
    void ReleaseReadHeads() { m_ReadHeads.reset(); }
    // Whether the user gave the opening up while the headers of the folder's files were read (the
    // program's wait, DataSources::IHeaderReadWait): the source then has no volume and registered
    // nothing.
    bool WasOpenCancelled() const { return m_OpenCancelled; }
    // The opening ended for memory it could not have (a header's read among it): the source has no
    // volume, and its error text tells that lack (ProcessMemory::NotEnoughForVolume).
    bool OpeningLackedMemory() const { return m_LackedMemory; }

private:
    // The error text: the place and the system's words for the error number.
    void SetSystemError(const wxString& place, int error);
    // The error code that stands for a system error number (a full drive, a medium that may not be
    // written, a name too long), `otherwise` for another.
    static int32_t ErrorCodeOf(int error, int32_t otherwise);
    // The error code of an error met at a place (a file or a folder): as ErrorCodeOf, but an operation not
    // permitted in a folder that may be written is no write access denied.
    static int32_t ErrorCodeAt(const wxString& place, int error);
    // A failure met at the place: the error code of the error number (when it stands for one) and the
    // error text; false.
    bool FailWith(const wxString& place, int error);
    // Opens the file's volume (OpenInput); memory the opening cannot have ends it, not the program.
    void Open(const wxFileName& file);
    void OpenInput(const wxFileName& file);
    // Before a file (or folder) is made under its final name in the volume folder's tree: noted in this
    // source's record. False, the error set, when the record cannot be written; true for a place outside
    // the tree (an x-ray guide's folder), which no record of this source names.
    bool NoteMade(const wxFileName& file, bool folder = false);
    // What the record names that is finished by now: each file the table on disk lists (or gone: taken
    // back, never made), each folder a listed file lies in (or gone), and the pictures noted leaving
    // their analysis once no held write is open.
    void SettleRecord();
    // When the file is there with content that may not be read: the failure logged and told (the file
    // and the system's reason), and the source left without a volume and with nothing to write, as a
    // failed opening leaves it. Whether it was refused.
    bool RefuseUnreadable(const wxFileName& file);
    // A file of the volume's folder that the volume's files (`paths`) lack and that may not be read,
    // refused as above, when the volume's files are first given out; whether there was one.
    bool FindUnreadableSlice(const std::vector<std::string>& paths);
    // The DICOM file named (`volumeFile`, in full form) is listed in the table under the volume `uid`
    // whose first file is of another series (a table written before each series of a folder was a
    // volume of its own lists every file of the folder under the first series' volume, and a slice of
    // another patient put in later goes with the series opened then): the named file's series, the named
    // file first, goes under a key of its own, the volume the opening then finds it in, the first volume
    // keeping its other files, its analyses and its default. Nothing when the named file is the volume's
    // first file or of its series, or when a header does not read.
    void SeparateNamedSeries(const wxFileName& volumeFile, const wxString& uid);
    wxFileName FindVolumeOfAnalysis(const wxFileName& analysis);
    // The first file of the volume the table lists the analysis under, into `volumeFile`; nothing for an
    // analysis the table does not list below a volume.
    void FindListedVolumeOf(const wxFileName& analysis, wxFileName& volumeFile) const;
    FileNameList CollectVolumeFiles(const wxFileName& volumeFile);
    void ImportOlderContexts(const wxFileName& volumeFile, wxFileName& analysisFile);
    bool RegistryFile(wxFileName& file) const;
    bool SaveRegistry();
    // The same, a failure told with the table and the system's words (FailWith).
    bool SaveRegistryTold();
    bool VolumeFile(wxFileName& file);
    bool GetSubFolder(const wxString& name, wxString& folder);
    bool TransferFile(const wxFileName& source, const wxFileName& target);
    bool TransferFilesToNewFolder(const FileNameList& files, wxString& targetFolder, FileNameList& stored, bool rename);
    // The copies of TransferFilesToNewFolder under the files' own names, made on the worker threads.
    bool CopyFilesInto(const FileNameList& files, const wxString& folder, FileNameList& stored);
    bool InsideVolumeTree(const wxFileName& file) const;

    bool RegisterObject(const wxFileName& file, const wxString& type, const wxString& parent, wxString& uid);
    // What one store of a snapshot or cross section put in place so far: the pictures transferred (from,
    // to), the overlays written, the objects newly registered. A store that fails takes all of it back,
    // so that no picture stays in the captures' folder that the table does not list, and the table
    // lists nothing of it.
    struct StoredParts {
        std::vector<std::pair<wxFileName, wxFileName>> transferred;
        std::vector<wxFileName> written;
        std::vector<wxString> registered;
    };
    bool TransferPart(const wxFileName& source, const wxFileName& target, StoredParts& parts);
    bool RegisterPart(const wxFileName& file, const wxString& type, const wxString& parent, wxString& uid,
                      StoredParts& parts);
    // The pictures back where they came from (a copy removed), the overlays removed, the registrations
    // dropped.
    void TakeBack(StoredParts& parts);
    // The error of a write that failed (the code of errno unless a check set one, the file and the
    // system's words), for the user.
    void NoteFailedWrite(const wxFileName& file, int error);
    // The table saved with what a store registered; a failure noted as the store's error.
    bool SaveStoredParts();
    bool RegisterFileGroup(const FileNameList& files, const wxString& type, const wxString& parent, wxString& uid);
    bool DeleteObject(const wxString& uid);
    // Whether the table lists the child (a UID) directly below the parent.
    bool IsChildOf(const wxString& child, const wxString& parent) const;
    bool StoreImageWithOverlay(const wxFileName& image, const Portability::XmlStream& overlay,
                               const wxFileName& target, wxFileName& storedImage, wxFileName& storedOverlay,
                               StoredParts& parts);
    bool StoreCrossSectionXray3D(const wxString& analysisUid, DataCrossSectionXray3D& payload, wxString& uid,
                                 StoredParts& parts);
    bool StoreCrossSectionSC(const wxString& analysisUid, DataCrossSectionSC& payload, wxString& uid);
    bool StoreScFiles(const FileNameList& files, const wxFileName& reference, FileNameList& stored);
    bool ReplaceFolderFiles(const FileNameList& files, const wxFileName& inFolder, FileNameList& stored);
    bool LoadCrossSectionXray3D(const wxString& uid, ClientDataPtr& payload);
    bool LoadCrossSectionSC(const wxString& uid, ClientDataPtr& payload);
    bool UpdateCrossSectionXray3D(const wxString& uid, DataCrossSectionXray3D& payload);
    bool UpdateCrossSectionSC(const wxString& uid, DataCrossSectionSC& payload);
    wxString FindXrayOfScFiles(const FileNameList& slices);
    bool IsXrayCrossSectionPath(const wxFileName& path) const;
    // The steps of the copying construction. Whatever fails the copy sets its error and m_CopyFailed,
    // after which nothing more is copied.
    // The source's analyses with what hangs below each.
    void CopyAnalyses(IOWrapperBase& source, uint8_t mode);
    // The cross sections of the source's analysis, each x-ray one with its secondary capture, below the
    // copy's analysis.
    void CopyCrossSections(IOWrapperBase& source, const wxString& sourceAnalysis, const wxString& targetAnalysis);
    // A call of the source's: what it was asked for and could not give, telling why (the archive
    // server's refusal or silence, a file it could not read), fails the copy, which would lack it
    // without a word. A call that gives nothing for want of anything to give (no default analysis, no
    // snapshot) tells nothing.
    bool CopyAsked(IOWrapperBase& source, const std::function<bool()>& call);
    // Whether the source's listed objects, a picture with what hangs below it, are there to copy: a file
    // of theirs that holds nothing to copy (gone, no plain file, or empty) leaves them off, noted with
    // it and why in the left-off record; one that is there and cannot be read fails the copy, naming it
    // as the file of what it is (`what`: "screenshot", "snapshot", "x-ray guide"), as an analysis that
    // cannot be read does. A source off the file system gives what it holds.
    bool CopyFinds(IOWrapperBase& source, const std::vector<wxString>& objects, const wxString& what);
    // The source's cross section; one whose listed files are there but do not make it whole (an overlay
    // dropped from the table as its file went) is left off, noted as such.
    bool CopyFetched(IOWrapperBase& source, const wxString& uid, ClientDataPtr& payload);
    // A store of the copy's own: its failure (a medium full or refusing the write) fails the copy, told
    // with the source's file it copied (none for a source off the file system), where it went and the
    // system's words.
    bool CopyStored(const wxString& from, const std::function<bool()>& store);
    // The first file the source lists for the object, in full; none for a source off the file system.
    static wxString ListedFileOf(IOWrapperBase& source, const wxString& uid);
    // The folder an x-ray guide of a copy onto a new medium goes into: one the copy made for guides of
    // that folder's name. A folder of that name there before (another volume's guides, exported before)
    // is neither written into nor replaced: the copy's takes the next free name. False, the error set,
    // when it cannot be made.
    bool OwnGuideFolder(wxFileName& folder);
    // Whether this source's listed analysis holds nothing a copy could take (see LeftOff): then what the
    // copy leaves off with it, counted, goes into `leftOff`.
    bool HoldsNothingToCopy(const wxString& analysis, std::vector<LeftOff>& leftOff);
    bool WriteOverlay(const wxFileName& file, const Portability::XmlStream& text, bool checkWritable);

    // Whether the opening read a table that listed the volume (not one it made, or made anew).
    bool m_TableReadAtOpening = false;
    std::unique_ptr<FilePathManager> m_Files;
    // The record of this source's stores in the volume folder, in force while the source lives (none for
    // a copy, whose new folder goes whole when it fails).
    std::unique_ptr<Platform::Win32::StoreRecord> m_Record;
    // The record of a copy's staging folder in the folder it copies to (a medium's data folder), in force
    // while the copy builds it: a copy killed on the way leaves it for the next copy there to remove.
    std::unique_ptr<Platform::Win32::StoreRecord> m_StagingRecord;
    // The listed files told as unreadable, and as gone.
    std::set<wxString> m_ToldUnreadable;
    std::set<wxString> m_ToldGone;
    std::set<wxString> m_ToldListedTwice;
    // The pictures RemoveLeftovers found a killed store was taking along, not told yet.
    std::vector<Unmoved> m_Unmoved;
    // What this copy left off.
    std::vector<LeftOff> m_LeftOff;
    // What this copy met fails it.
    bool m_CopyFailed = false;
    // While a copy builds a new medium's folder, the folders it made for its x-ray guides, by the name
    // the guides gave, noted in the staging record: they go with the copy when it fails, and are the
    // medium's once its folder is renamed into place.
    bool m_OwnGuideFolders = false;
    std::map<wxString, wxString> m_GuideFolders;
    mutable wxString m_SeriesUid;
    // The volume file whose series UID is still to be read; none once it was read or dropped.
    mutable wxFileName m_SeriesUidOf;
    uint8_t m_Copying = 0;
    // While a copy builds its new folder, which nobody reads yet, the table is written once, at the end.
    bool m_DeferSaves = false;
    // How many holds of the table's writes are open (HoldTableWrites).
    int m_HeldTableWrites = 0;
    wxFileName m_Registry;
    // The opening found no table in the volume's folder.
    bool m_TableMadeByOpening = false;
    // Whether the folder was searched for a slice that may not be read, as the volume opened: done once,
    // when the opening registered the files or when they are first given out of a table read back. A
    // file that appears or stops reading later takes nothing away from the volume open.
    bool m_SlicesChecked = false;
    // See OpeningLackedMemory.
    bool m_LackedMemory = false;
    std::unique_ptr<Orvane::DataModule::FileHeadCache::Hold> m_ReadHeads;
    bool m_OpenCancelled = false;
};

// Header reads of the file-system source: false and an empty text when the file cannot be read.
bool ReadSeriesUid(const wxFileName& file, wxString& uid);
bool ReadInstanceUid(const wxFileName& file, wxString& uid);
bool ReadPatientId(const wxFileName& file, wxString& id);

} // namespace IOWrapper
