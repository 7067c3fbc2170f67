// Construction, volumes and analyses of the archive-server data source.
#include "DataSources/IOTarvosWrapper.h"

#include "DataSources/DataCrossSectionSC.h"
#include "DataSources/DicomReader.h"
#include "DataSources/IOTarvosWrapperRequests.h"
#include "DataSources/IOWrapperText.h"
#include "DataSources/ImageFileInformation.h"
#include "DataSources/PersistenceLog.h"
#include "DataSources/TarvosLog.h"
#include "TarvosClient/TarvosRequests.h"

#include <wx/mstream.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace IOWrapper {
using namespace TarvosRequests;

namespace {

// Connects the wrapper interface to the archive server: it opens a stored volume or analysis by
// reference, or copies a volume with its analyses from another wrapper onto the server. The
// current volume UID and the patient UID are the shared state; reads and creations are addressed
// through them, so SetVolumeAndPatient has to run before analyses are created or listed. Creation
// goes from the outside in, study, volume, analysis, then cross sections and snapshots, because
// each step needs the UID returned by the one before. Server calls return a status, which is
// logged on failure and in several methods also kept as the error text for the caller.
IOTarvosWrapper::ImageInformationWriter& InstalledWriter() {
    // A function-local static is built on first use, so the writer can be exchanged even during
    // the start-up of other static objects. There is one writer for the whole process, shared by
    // all wrappers.
    static IOTarvosWrapper::ImageInformationWriter writer = VeloCore::WriteImageFileInformation;
    return writer;
}

// The analysis document of a description and a content text.
void FillAnalysisDocument(TarvosHelper::Analysis3DInfo& info, wxInputStream& content,
                          const ObjectDescription& description) {
    // Creating and overwriting an analysis both fill the document here, so the two send the same
    // four fields. The content stream is read in the process and cannot be expected to deliver its
    // text a second time.
    info.SetName(description.Name);
    info.SetComments(description.Comment);
    info.SetObjectCreationDate(description.CreationDate);
    info.SetAnalysis3DXml(ToWxString(ReadWhole(content)));
}

// Name, comment and creation date of a volume or analysis document; empty or invalid when it has none.
template <typename Document> void CopyDescription(const Document& info, ObjectDescription& description) {
    // The results of the getters below are not looked at, so the fields are reset first. Without
    // this, a description reused from another object could keep that object's name, comment or
    // date where the document has none.
    description.Name.clear();
    description.Comment.clear();
    description.CreationDate = wxDateTime();
    info.GetName(description.Name);
    info.GetComments(description.Comment);
    info.GetObjectCreationDate(description.CreationDate);
}

} // namespace

// Takes effect for volumes created afterwards, by any wrapper in the process; CreateVolume sends
// the text to the server, so volumes already stored keep the one they were created with.
void IOTarvosWrapper::SetImageInformationWriter(ImageInformationWriter writer) {
    // An empty writer gives back the image file information document of the file itself.
    InstalledWriter() = writer ? std::move(writer) : VeloCore::WriteImageFileInformation;
}

namespace TarvosRequests {

// Runs the installed writer on the full path of one file. CreateVolume passes the first file of
// the series and stores the returned text as the volume's DICOM information.
std::string ImageInformation(const wxFileName& file) {
    return InstalledWriter()(ToStdString(file.GetFullPath()), 0);
}

} // namespace TarvosRequests

// Accepts the UID of an analysis or of a volume. For an analysis A of volume V and patient P, it
// looks up V from A, makes A the default analysis, looks up P from V and then keeps V and P. Each
// lookup runs only if the one before succeeded. A failure does not throw: the volume and patient
// stay unset and the error text tells why, so a caller has to check it after construction.
IOTarvosWrapper::IOTarvosWrapper(const wxString& reference, const wxString& applicationName,
                                 const wxString& applicationVersion)
    : IOWrapperBase(wxString(), applicationName, applicationVersion) {
    bool analysis = false;
    TarvosHelper::StatusInfo status = TarvosHelper::isAnalysis3D(reference, analysis);
    if (status.IsOk()) {
        wxString volume;
        wxString patient;
        if (analysis) {
            status = TarvosHelper::getVolumeUIDFromAnalysis3D(reference, volume);
            if (status.IsOk())
                SetDefaultAnalysis3D(reference);
        } else {
            // Whatever is not an analysis is taken to be a volume; the patient lookup below is
            // then the first call that depends on it being one.
            volume = reference;
        }
        if (status.IsOk())
            status = TarvosHelper::getPatientUID(volume, patient);
        if (status.IsOk())
            SetVolumeAndPatient(volume, patient);
    }
    if (!status.IsOk()) {
        // The server named with its refusal or what met the call (a server that is not there, that
        // closed or stayed silent), for the start's warning; the line gives the same when the server
        // gave no message.
        SetErrorText(FailureText(status));
        LogFailure("IOTarvosWrapper::IOTarvosWrapper, isAnalysis3D error : %s", status);
    }
}

// Takes the application name and version from the source, then copies its content to the given
// patient. Upload throws when a step it counts as failed occurs, and then no object comes into
// being. Since it runs during construction, calls inside it reach this class's own methods and not
// overrides in a derived class.
IOTarvosWrapper::IOTarvosWrapper(IOWrapperBase& source, const wxString& patientUid, const wxString& originPath)
    : IOWrapperBase(wxString(), source.GetApplicationName(), source.GetApplicationVersion()) {
    Upload(source, patientUid, originPath);
}

IOTarvosWrapper::~IOTarvosWrapper() = default;

// The two UIDs are set together because they must belong to each other: GetVolumeList searches by
// the patient, while the study, file and analysis requests start from the volume.
void IOTarvosWrapper::SetVolumeAndPatient(const wxString& volumeUid, const wxString& patientUid) {
    SetVolumeUID(volumeUid);
    m_PatientUid = patientUid;
}

// Copies the source's volume into a new study of the patient, then each analysis with its cross
// sections and snapshots. UIDs of the source mean nothing to the new objects, so references
// between copied objects have to be translated to the UIDs returned on creation. What has been
// stored before a failure is not removed here.
void IOTarvosWrapper::Upload(IOWrapperBase& source, const wxString& patientUid, const wxString& originPath) {
    FileNameList files;
    ObjectDescription description;
    wxString study;
    wxString volume;
    // The order matters: the files supply the header for the study, and the study's UID is needed
    // for the volume. The chain stops at the first failure, so no volume is created without its
    // study.
    bool ok = source.GetVolumeFileNames(files) && source.GetVolumeGeneralInfo(description) &&
              CreateStudy(patientUid, files, study) &&
              CreateVolume(source.GetParentVolumeUID(), study, wxString(), files, originPath, description, volume);
    // Has to come before the analyses are copied, since CreateAnalysis3D attaches each one to
    // GetVolumeUID(). After a failed chain the volume UID is empty, the copying is skipped and the
    // method ends in the exception below.
    SetVolumeAndPatient(volume, patientUid);
    if (ok) {
        wxString sourceDefault;
        source.GetDefaultAnalysis3D(sourceDefault);
        UidList analyses;
        source.GetAnalysis3DUIDList(analyses);
        for (const wxString& analysis : analyses) {
            wxMemoryOutputStream content;
            ObjectDescription analysisDescription;
            if (!source.GetAnalysis3DContents(analysis, content, analysisDescription))
                continue;
            wxMemoryInputStream text(content);
            wxString created;
            ok = CreateAnalysis3D(text, analysisDescription, created) && ok;
            if (!ok)
                continue;
            // The comparison uses the source's UID, but the default is set with the UID of the
            // copy, the one the server knows.
            if (analysis == sourceDefault)
                SetDefaultAnalysis3D(created);

            // A secondary capture names the x-ray cross section it belongs to by the source's UID: it is
            // stored against the x-ray cross section made here, which must therefore be stored first.
            std::map<wxString, wxString> storedAs;
            // Holds secondary captures listed before their x-ray cross section. With the list S1,
            // X1, where S1 refers to X1, S1 waits, X1 is stored and gets, say, the UID T9, and S1
            // is then stored with its reference changed from X1 to T9.
            std::vector<ClientDataPtr> waiting;
            // Translates a secondary capture's reference if its x-ray cross section has already
            // been stored, creates the cross section under the new analysis and records its new
            // UID. A reference with no entry in the map is left as it is. An empty source UID
            // means that no entry is recorded.
            const auto store = [&](const wxString& sourceUid, ClientDataPtr& payload) {
                if (DataCrossSectionSC* sc = payload.As<DataCrossSectionSC>()) {
                    const auto found = storedAs.find(sc->GetXrayUid());
                    if (found != storedAs.end())
                        sc->SetXrayUid(found->second);
                }
                wxString stored;
                const bool done = CreateCrossSection(created, payload, stored);
                if (done && !sourceUid.empty())
                    storedAs[sourceUid] = stored;
                return done;
            };
            UidList crossSections;
            source.GetCrossSectionUIDList(analysis, crossSections);
            for (const wxString& crossSection : crossSections) {
                ClientDataPtr payload;
                if (!source.GetCrossSection(crossSection, payload)) {
                    ok = false;
                    continue;
                }
                const DataCrossSectionSC* sc = payload.As<DataCrossSectionSC>();
                // Waiting makes sense only if the x-ray cross section is in this analysis's list
                // and has not been stored yet. A capture that refers to something outside the list
                // is stored at once, as no later step could supply a new UID for it.
                if (sc && storedAs.count(sc->GetXrayUid()) == 0 &&
                    std::find(crossSections.begin(), crossSections.end(), sc->GetXrayUid()) != crossSections.end())
                    waiting.push_back(payload);
                else
                    ok = store(crossSection, payload) && ok;
            }
            // These are stored without a source UID, since the map is consulted only for x-ray
            // references and this is its last use. The call stands to the left of ok so that one
            // failure does not keep the remaining items from being stored; the loops above and
            // below do the same.
            for (ClientDataPtr& payload : waiting)
                ok = store(wxString(), payload) && ok;

            UidList snapshots;
            source.GetSnapshotUIDList(analysis, snapshots);
            for (const wxString& snapshot : snapshots) {
                wxFileName image;
                wxString stored;
                ok = source.GetSnapshotFileName(snapshot, image) && CreateSnapshot(created, image, stored) && ok;
            }
        }
    }
    // Failures are gathered up to this point, so the exception carries the import report of the
    // whole copy and not just the first refusal.
    if (!ok)
        throw std::runtime_error(ToStdString(TarvosLog::GetImportReport().ToXml()));
}

// ---- Volumes ----

wxString IOTarvosWrapper::GetParentVolumeUID() {
    // An empty result stands both for a failed request and for volume information without a parent
    // entry; only the log tells them apart. As in GetTarvosVolumeFileNames, the information is
    // requested with true, whereas the methods that need just the description or the type pass
    // false.
    TarvosHelper::VolumeInfo info;
    const TarvosHelper::StatusInfo status = TarvosHelper::getVolumeInfo(GetVolumeUID(), true, info);
    if (!status.IsOk()) {
        LogFailure("IOTarvosWrapper::GetParentVolumeUID, getVolumeInfo error : %s", status);
        return wxString();
    }
    wxString parent;
    if (!info.GetParentVolumeInternalId(parent)) {
        PersistenceLog::Instance().Print(
            1, "IOTarvosWrapper::GetParentVolumeUID : Unable to get the ParentVolumeUID from the VolumeInfo structure");
        return wxString();
    }
    return parent;
}

bool IOTarvosWrapper::GetVolumeFileName(wxFileName& file) {
    return GetObjectFileName(GetVolumeUID(), file);
}

// The current-volume form of GetTarvosVolumeGeneralInfo, which takes the UID of any volume;
// GetVolumeFileNames is paired with GetTarvosVolumeFileNames in the same way.
bool IOTarvosWrapper::GetVolumeGeneralInfo(ObjectDescription& description) {
    return GetTarvosVolumeGeneralInfo(GetVolumeUID(), description);
}

bool IOTarvosWrapper::GetVolumeFileNames(FileNameList& files) {
    return GetTarvosVolumeFileNames(GetVolumeUID(), files);
}

bool IOTarvosWrapper::GetTarvosVolumeGeneralInfo(const wxString& volumeUid, ObjectDescription& description) {
    TarvosHelper::VolumeInfo info;
    if (!Succeeded(TarvosHelper::getVolumeInfo(volumeUid, false, info), "IOTarvosWrapper::GetTarvosVolumeGeneralInfo, getVolumeInfo error :  %s"))
        return false;
    // Reached only after a successful request, so on failure the caller's description keeps its
    // previous values.
    CopyDescription(info, description);
    return true;
}

bool IOTarvosWrapper::GetTarvosVolumeFileNames(const wxString& volumeUid, FileNameList& files) {
    TarvosHelper::VolumeInfo info;
    // A reference the server holds that is no volume (a study's) is told with the server's answer.
    if (!Told(TarvosHelper::getVolumeInfo(volumeUid, true, info),
              "IOTarvosWrapper::GetTarvosVolumeFileNames, getVolumeInfo error :  %s"))
        return false;
    std::list<wxFileName> paths;
    if (!info.GetSlicePath(paths)) {
        PersistenceLog::Instance().Print(
            1, "IOTarvosWrapper::GetTarvosVolumeFileNames : Unable to get the SlicesPathList from the VolumeInfo structure");
        return false;
    }
    // Replaces the caller's list and keeps the order of the slices. The order counts when the list
    // is passed on to CreateStudy or CreateVolume, because both read the header from the first
    // file.
    files.assign(paths.begin(), paths.end());
    return true;
}

bool IOTarvosWrapper::GetStudyUID(wxString& studyUid) {
    // Found receives the request function itself together with the UID to ask about, the output
    // and the log format. Listed is used in the same way by the methods below for requests that
    // return a list of UIDs.
    return Found(TarvosHelper::getStudyUID, GetVolumeUID(), studyUid,
                 "IOTarvosWrapper::GetStudyUID, getStudyUID error : %s");
}

bool IOTarvosWrapper::GetTarvosVolumeUIDListFromPatient(const wxString& patientUid, UidList& uids) {
    return Listed(TarvosHelper::getVolumeUIDListFromPatient, patientUid, uids,
                  "IOTarvosWrapper::GetTarvosVolumeUIDListFromPatient, getVolumeUIDListFromPatient error : %s");
}

bool IOTarvosWrapper::GetTarvosVolumeUIDListFromTarvosVolume(const wxString& volumeUid, UidList& uids) {
    return Listed(TarvosHelper::getVolumeUIDListFromVolume, volumeUid, uids,
                  "IOTarvosWrapper::GetTarvosVolumeUIDListFromTarvosVolume, getVolumeUIDListFromVolume error : %s");
}

bool IOTarvosWrapper::GetTarvosVolumeUIDListFromAnalysis3D(const wxString& analysisUid, UidList& uids) {
    return Listed(TarvosHelper::getVolumeUIDListFromAnalysis3D, analysisUid, uids,
                  "IOTarvosWrapper::GetTarvosVolumeUIDListFromAnalysis3D, getVolumeUIDListFromAnalysis3D error : %s");
}

// Adds a volume to the study of the current volume, so a current volume must be set; if its study
// cannot be found, nothing is created. The current volume stays the same, and the new UID is
// handed back in reference.
bool IOTarvosWrapper::CreateVolume(const wxString& parentVolumeUid, const FileNameList& files,
                                   const ObjectDescription& description, wxString& reference) {
    SetErrorCode(NoError);
    wxString study;
    return GetStudyUID(study) &&
           CreateVolume(parentVolumeUid, study, wxString(), files, wxString(), description, reference);
}

bool IOTarvosWrapper::CreateVolume(const wxString& parentVolumeUid, const wxString& studyUid,
                                   const wxString& linkParentUid, const FileNameList& files,
                                   const wxString& originPath, const ObjectDescription& description,
                                   wxString& volumeUid) {
    // The check comes first because the first file is used right below, and front() on an empty
    // list is undefined.
    if (studyUid.empty() || files.empty())
        return false;
    DicomReader header;
    // One header stands for the whole series: for 300 files only the first path is handed to the
    // reader, along with the count 300. Series-wide values such as modality, tube voltage and
    // dates are then taken from that file.
    if (!header.Load(ToStdString(files.front().GetFullPath()), static_cast<int32_t>(files.size()))) {
        PersistenceLog::Instance().Print(
            1, "IOTarvosWrapper::CreateVolume error : Unable to extract information from the specified dicom file");
        return false;
    }
    TarvosHelper::VolumeInfo info;
    info.SetName(description.Name);
    info.SetComments(description.Comment);
    info.SetDicomSeriesInstanceUid(ToWxString(header.GetSeriesInstanceUid()));
    info.SetModality(ToWxString(header.GetModality()));
    info.SetAreaDoseProduct(header.GetAreaDoseProduct());
    info.SetKvp(header.GetKvp());
    info.SetXrayTubeCurrent(header.GetTubeCurrent());
    info.SetExposureTime(header.GetExposureTime());
    info.SetSopClassUid(ToWxString(header.GetSopClassUid()));
    info.Set3dscanobject(ToWxString(header.GetScanObject()));
    info.Set3dscanmode(ToWxString(header.GetScanMode()));
    info.Set3dfunctionalmode(ToWxString(header.GetFunctionalMode()));
    info.SetSlicePath(std::list<wxFileName>(files.begin(), files.end()));
    info.SetParentVolumeInternalId(parentVolumeUid);
    // A date-time that is not valid has no text form: its parameter stays out of the document.
    info.SetObjectCreationDate(description.CreationDate);
    info.SetSeriesDate(ToDateTime(header.GetSeriesDateTime()));
    info.SetImagesAcquisitionDate(ToDateTime(header.GetAcquisitionDateTime()));
    info.SetOriginalPath(originPath);
    info.SetDicomInfo(ToWxString(ImageInformation(files.front())));

    wxString created;
    const TarvosHelper::StatusInfo status = TarvosHelper::createVolume(studyUid, linkParentUid, info, created);
    if (!status.IsOk())
        LogFailure("IOTarvosWrapper::CreateVolume, createVolume error : %s", status);
    // Stands before the return so that a refusal enters the import report as well as a success.
    // The report gets the folder of the first file as the place of origin.
    ReportImportResult(TarvosLogItem::Volume, status, files.front().GetPathWithSep(), created);
    if (!status.IsOk())
        return false;
    // The output is written only on success; after a failure the caller's UID is unchanged.
    volumeUid = created;
    return true;
}

// Asks the server for a study under the patient, identified by the study instance UID in the first
// file's header. Like CreateVolume, it refuses empty input before touching the files, reports both
// outcomes and writes the output UID only on success.
bool IOTarvosWrapper::CreateStudy(const wxString& patientUid, const FileNameList& files, wxString& studyUid) {
    if (patientUid.empty() || files.empty())
        return false;
    DicomReader header;
    if (!header.Load(ToStdString(files.front().GetFullPath()), static_cast<int32_t>(files.size()))) {
        PersistenceLog::Instance().Print(
            1, "IOTarvosWrapper::CreateStudy : Unable to extract information from the specified dicom file");
        return false;
    }
    wxString created;
    const TarvosHelper::StatusInfo status =
        TarvosHelper::createStudy(patientUid, ToWxString(header.GetStudyInstanceUid()), created);
    ReportImportResult(TarvosLogItem::Study, status, wxString(), created);
    if (!status.IsOk()) {
        LogFailure("IOTarvosWrapper::CreateStudy, createStudy error : %s", status);
        return false;
    }
    studyUid = created;
    return true;
}

// Lists the patient's guide volumes, each paired with its guide meshes. If G1 has the meshes M1
// and M2 and G2 has none, the result is (G1, M1), (G1, M2), (G2, empty). Whenever the method
// returns false, the list is empty.
bool IOTarvosWrapper::GetVolumeList(VolumeList& volumes) {
    volumes.clear();
    UidList patientVolumes;
    if (!GetTarvosVolumeUIDListFromPatient(m_PatientUid, patientVolumes))
        return false;
    const auto describe = [](const wxString& uid, TarvosHelper::VolumeInfo& info) {
        const TarvosHelper::StatusInfo status = TarvosHelper::getVolumeInfo(uid, false, info);
        if (!status.IsOk())
            LogFailure("IOTarvosWrapper::GetGuideUIDList, getVolume error : %s", status);
        return status.IsOk();
    };
    // A guide needs both the functional mode of a guide and the right kind of object. The kind is
    // passed in as a test, so the same check finds guide volumes among the patient's volumes and
    // guide meshes among their children.
    const auto isGuide = [](const TarvosHelper::VolumeInfo& info, bool (*sopClassTest)(const std::string&)) {
        wxString sopClass;
        wxString functionalMode;
        info.GetSopClassUid(sopClass);
        info.Get3dfunctionalmode(functionalMode);
        return sopClassTest(ToStdString(sopClass)) && DicomReader::IsGuideFunctionalMode(ToStdString(functionalMode));
    };
    UidList guideVolumes;
    for (const wxString& volume : patientVolumes) {
        TarvosHelper::VolumeInfo info;
        if (!describe(volume, info))
            break;
        if (isGuide(info, &DicomReader::IsVolumeSopClass))
            guideVolumes.push_back(volume);
    }
    for (const wxString& guideVolume : guideVolumes) {
        UidList children;
        if (!GetTarvosVolumeUIDListFromTarvosVolume(guideVolume, children)) {
            volumes.clear();
            return false;
        }
        // Tells whether this guide has given at least one pair; if not, it is still listed with an
        // empty mesh UID so that it does not drop out of the result.
        bool appended = false;
        for (const wxString& child : children) {
            TarvosHelper::VolumeInfo info;
            if (!describe(child, info))
                break;
            if (isGuide(info, &DicomReader::IsMeshSopClass)) {
                volumes.emplace_back(guideVolume, child);
                appended = true;
            }
        }
        if (!appended)
            volumes.emplace_back(guideVolume, wxString());
    }
    return true;
}

// ---- Analyses ----

bool IOTarvosWrapper::GetDefaultAnalysis3D(wxString& uid) {
    // Must run before the request: Noted takes over whatever LastFailure() holds, and a text left
    // from an earlier call would otherwise be shown as the reason for this one.
    BeginReading();
    return Noted(Found(TarvosHelper::getDefaultAnalysis3D, GetVolumeUID(), uid,
                       "IOTarvosWrapper::GetDefaultAnalysis3D, getDefaultAnalysis3D error : %s"));
}

bool IOTarvosWrapper::SetDefaultAnalysis3D(const wxString& uid) {
    SetErrorCode(NoError);
    const TarvosHelper::StatusInfo status = TarvosHelper::setDefaultAnalysis3D(uid);
    if (!status.IsOk())
        LogFailure("IOTarvosWrapper::SetDefaultAnalysis3D, setDefaultAnalysis3D error : %s", status);
    return true;
}

bool IOTarvosWrapper::GetAnalysis3DUIDList(UidList& uids) {
    BeginReading();
    // An empty list also gives false, but Noted sees the request as done and sets no error text. A
    // caller can thus tell a volume without analyses from a failed request by the error text.
    return Noted(Listed(TarvosHelper::getAnalysis3DUIDList, GetVolumeUID(), uids,
                        "IOTarvosWrapper::GetAnalysis3DUIDList, getAnalysis3DUIDList error : %s")) &&
           !uids.empty();
}

bool IOTarvosWrapper::CreateAnalysis3D(wxInputStream& content, const ObjectDescription& description, wxString& uid) {
    SetErrorCode(NoError);
    TarvosHelper::Analysis3DInfo info;
    FillAnalysisDocument(info, content, description);
    wxString created;
    // The analysis goes to the current volume, so SetVolumeAndPatient must have run before. The
    // default analysis is not changed here; Upload does that in a step of its own.
    const TarvosHelper::StatusInfo status = TarvosHelper::createAnalysis3D(GetVolumeUID(), info, created);
    if (!status.IsOk())
        LogFailure("IOTarvosWrapper::CreateAnalysis3D, createAnalysis3D error : %s", status);
    ReportImportResult(TarvosLogItem::Analysis3D, status, wxString(), created);
    if (!status.IsOk())
        return false;
    uid = created;
    return true;
}

// Removes the tooth segmentation meshes, snapshots and cross sections first, while the analysis
// still exists to list them by its UID. The results of these deletions are not examined; the
// return value speaks only for the analysis itself.
bool IOTarvosWrapper::DeleteAnalysis3D(const wxString& uid) {
    SetErrorCode(NoError);
    UidList children;
    GetGuideUIDList(uid, ToothSegmentation, children);
    for (const wxString& mesh : children)
        DeleteMesh(mesh);
    GetSnapshotUIDList(uid, children);
    for (const wxString& snapshot : children)
        DeleteSnapshot(snapshot);
    GetCrossSectionUIDList(uid, children);
    for (const wxString& crossSection : children)
        DeleteCrossSection(crossSection);
    return Succeeded(TarvosHelper::deleteAnalysis3D(uid),
                     "IOTarvosWrapper::DeleteAnalysis3D, deleteAnalysis3D error :  %s");
}

void IOTarvosWrapper::BeginReading() {
    SetErrorText(wxString());
    ForgetLastFailure();
}

// Turns the remembered failure into the error text and passes the result through, so it can be
// wrapped around Found or Listed, which give back just a bool. A failure without a remembered text
// leaves the error text empty after BeginReading.
bool IOTarvosWrapper::Noted(bool done) {
    if (!done && !LastFailure().empty())
        SetErrorText(LastFailure());
    return done;
}

// The counterpart of Noted for callers that hold the server's status: the error text is made from
// that status directly, so no remembered failure has to be cleared first.
bool IOTarvosWrapper::Told(const TarvosHelper::StatusInfo& status, const char* failureFormat) {
    if (Succeeded(status, failureFormat))
        return true;
    SetErrorText(FailureText(status));
    return false;
}

bool IOTarvosWrapper::GetAnalysis3DContents(const wxString& uid, wxOutputStream& content,
                                            ObjectDescription& description) {
    SetErrorText(wxString());
    TarvosHelper::Analysis3DInfo info;
    if (!Told(TarvosHelper::getAnalysis3D(uid, info), "IOTarvosWrapper::GetAnalysis3DContents, getAnalysis3D error : %s"))
        return false;
    CopyDescription(info, description);
    wxString xml;
    info.GetAnalysis3DXml(xml);
    // The text is converted before writing so that the size passed on counts bytes of the
    // converted string and not characters of the wxString. The return value then reflects the
    // stream: a successful request still gives false if the output could not be written.
    const std::string text = ToStdString(xml);
    content.Write(text.data(), text.size());
    return content.IsOk();
}

bool IOTarvosWrapper::SetAnalysis3DContents(const wxString& uid, wxInputStream& content,
                                            const ObjectDescription& description) {
    SetErrorCode(NoError);
    TarvosHelper::Analysis3DInfo info;
    // The document is built from the arguments alone, without reading the stored analysis, so the
    // caller has to supply the full description and content even to change just one of them.
    FillAnalysisDocument(info, content, description);
    return Told(TarvosHelper::setAnalysis3D(uid, info),
                "IOTarvosWrapper::SetAnalysis3DContents, setAnalysis3D error : %s");
}

} // namespace IOWrapper
