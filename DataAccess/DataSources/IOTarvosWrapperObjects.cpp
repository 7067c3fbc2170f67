// Cross sections, snapshots, guides and meshes of the archive-server data source.
#include "DataSources/IOTarvosWrapper.h"

#include "DataSources/DataCrossSectionSC.h"
#include "DataSources/DataCrossSectionXray3D.h"
#include "DataSources/DicomReader.h"
#include "DataSources/IOTarvosWrapperRequests.h"
#include "DataSources/IOWrapperText.h"
#include "DataSources/PersistenceLog.h"
#include "DataSources/TarvosLog.h"
#include "TarvosClient/InfoAccessors.h"
#include "TarvosClient/TarvosImageRequests.h"
#include "TarvosClient/TarvosRequests.h"

namespace IOWrapper {
using namespace TarvosRequests;

namespace {

// What the server keeps of a localizer whose overlay is empty.
const char EmptyOverlayPatch[] = "sc empty overlay patch";

// The order matters: an unset name stops at the first test, so the disk is asked only about a name
// that can exist.
bool Readable(const wxFileName& file) {
    return file.IsOk() && file.FileExists() && file.IsFileReadable();
}

// A file named in a removed cross section that is gone: the caller cleans up after it.
void AppendIfGone(const wxFileName& file, FileNameList& removed) {
    // The IsOk test keeps out names that were never set. Readable is false for those too, so
    // without it a cross section with no second localizer would add an empty name to the list.
    if (file.IsOk() && !Readable(file))
        removed.push_back(file);
}

// Reads the header of an image of a cross section, frame count 1.
bool ReadImageHeader(const wxFileName& file, DicomReader& header) {
    return header.Load(ToStdString(file.GetFullPath()), 1);
}

} // namespace

// ---- Cross sections ----

bool IOTarvosWrapper::IsCrossSectionXray3D(TarvosHelper::CrossSectionInfo& info, bool& xray3D, const wxString& uid) {
    // The answer is left in the caller's info, so GetCrossSection can read paths and overlays from
    // it without a second request.
    const TarvosHelper::StatusInfo status = TarvosHelper::getCrossSection(uid, info);
    if (!status.IsOk()) {
        LogFailure("IOTarvosWrapper IsCrossSectionXray3D, getCrossSection error : %s", status);
        return false;
    }
    std::list<wxFileName> slices;
    std::list<Portability::XmlStream> annotations;
    info.GetSlicePath(slices);
    info.GetSlicePsXmlAnnotation(annotations);
    // The kind is told from the counts alone. One slice with one annotation is an X-ray cross
    // section; five slices, or one, with no annotation is an SC one. Two slices with one
    // annotation fit neither, so the answer is false and xray3D keeps its old value.
    if (slices.size() == 1 && annotations.size() == 1) {
        xray3D = true;
        return true;
    }
    if (annotations.empty()) {
        xray3D = false;
        return true;
    }
    return false;
}

// Reads either kind back into a fresh payload. The payload is assigned only once the kind is
// known, so on a false answer the caller's pointer is unchanged.
bool IOTarvosWrapper::GetCrossSection(const wxString& uid, ClientDataPtr& payload) {
    BeginReading();
    TarvosHelper::CrossSectionInfo info;
    bool xray3D = false;
    if (!IsCrossSectionXray3D(info, xray3D, uid)) {
        PersistenceLog::Instance().Print(1, "IOTarvosWrapper::GetCrossSection, getCrossSection error ");
        return Noted(false);
    }
    std::list<wxFileName> slices;
    std::list<Portability::XmlStream> annotations;
    wxFileName localizer1, localizer2;
    Portability::XmlStream overlay1, overlay2;
    info.GetSlicePath(slices);
    info.GetSlicePsXmlAnnotation(annotations);
    info.GetFirstLocalizerPath(localizer1);
    info.GetFirstLocalizerPsXmlAnnotation(overlay1);
    info.GetSecondLocalizerPath(localizer2);
    info.GetSecondLocalizerPsXmlAnnotation(overlay2);
    if (xray3D) {
        // The raw pointer is kept beside payload because the setters belong to the derived type.
        // Taking front() of both lists is valid here, since xray3D is true only when each holds
        // exactly one entry.
        DataCrossSectionXray3D* xray = new DataCrossSectionXray3D();
        payload = xray;
        xray->SetImageFileName(slices.front());
        xray->SetImageOverlay(annotations.front());
        xray->SetLocalizer1FileName(localizer1);
        xray->SetLocalizer1Overlay(overlay1);
        xray->SetLocalizer2FileName(localizer2);
        xray->SetLocalizer2Overlay(overlay2);
        return true;
    }
    DataCrossSectionSC* sc = new DataCrossSectionSC(wxString());
    payload = sc;
    // The slice list may be empty: no slices and no annotations also count as the SC kind. Users
    // of GetFiles must check before taking the first one, as RemoveCrossSection does.
    sc->SetFiles(std::vector<wxFileName>(slices.begin(), slices.end()));
    sc->SetLocalizer1File(localizer1);
    sc->SetLocalizer2File(localizer2);
    wxString source;
    // The X-ray cross section this one was made from is a separate link on the server. When the
    // lookup fails, the reading still succeeds and the payload keeps the empty UID it was
    // constructed with.
    if (TarvosHelper::getCrossSectionUIDFromCrossSection(uid, source).IsOk())
        sc->SetXrayUid(source);
    return true;
}

// Chooses the creation by the payload's dynamic type. A payload of neither type sends no request,
// answers true and leaves uid as it was, so true alone does not prove that something was stored.
bool IOTarvosWrapper::CreateCrossSection(const wxString& analysisUid, const ClientDataPtr& payload, wxString& uid) {
    SetErrorCode(NoError);
    if (DataCrossSectionXray3D* xray = payload.As<DataCrossSectionXray3D>())
        return CreateCrossSectionXray3D(analysisUid, *xray, uid);
    if (DataCrossSectionSC* sc = payload.As<DataCrossSectionSC>())
        return CreateCrossSectionSC(analysisUid, *sc, uid);
    return true;
}

bool IOTarvosWrapper::CreateCrossSectionXray3D(const wxString& analysisUid, DataCrossSectionXray3D& payload,
                                               wxString& uid) {
    // Exactly one slice goes with exactly one overlay, even an empty one. That pairing is what
    // IsCrossSectionXray3D later recognises the kind by.
    return CreateCrossSectionProcess(analysisUid, {payload.GetImageFileName()}, {payload.GetImageOverlay()},
                                     payload.GetLocalizer1FileName(), payload.GetLocalizer1Overlay(),
                                     payload.GetLocalizer2FileName(), payload.GetLocalizer2Overlay(), uid);
}

bool IOTarvosWrapper::CreateCrossSectionSC(const wxString& analysisUid, DataCrossSectionSC& payload, wxString& uid) {
    ClientDataPtr source;
    wxString existingChild;
    // Both checks come before anything is stored. The source is read only to prove that the X-ray
    // UID resolves, its contents are not used; a source that already has its one linked child is
    // refused.
    if (!GetCrossSection(payload.GetXrayUid(), source) || GetCrossSectionChild(payload.GetXrayUid(), existingChild))
        return false;
    wxString created;
    // No slice overlays are passed, which marks the stored object as the SC kind. The two empty
    // localizer overlays are replaced by the placeholder text when the localizers are described.
    if (!CreateCrossSectionProcess(analysisUid, payload.GetFiles(), {}, payload.GetLocalizer1File(),
                                   Portability::XmlStream(), payload.GetLocalizer2File(), Portability::XmlStream(),
                                   created))
        return false;
    // Linking needs the UID the server has just given, so it can only follow the creation. The
    // caller's uid is set after both requests have succeeded.
    const TarvosHelper::StatusInfo status = TarvosHelper::linkInstance(payload.GetXrayUid(), created);
    if (!status.IsOk()) {
        LogFailure("TarvosManager::linkInstance, linkInstance error : %s", status);
        return false;
    }
    uid = created;
    return true;
}

// Stores both kinds. All local work, reading headers and filling info, comes before the single
// request, so an unreadable header ends the call with nothing sent and no import result reported.
bool IOTarvosWrapper::CreateCrossSectionProcess(const wxString& analysisUid, const FileNameList& slices,
                                                const std::vector<Portability::XmlStream>& sliceOverlays,
                                                const wxFileName& localizer1,
                                                const Portability::XmlStream& localizer1Overlay,
                                                const wxFileName& localizer2,
                                                const Portability::XmlStream& localizer2Overlay, wxString& uid) {
    // The emptiness test must come first, as front() on an empty list is undefined. Only the first
    // slice is tested; the others are passed on by name.
    if (slices.empty() || !Readable(slices.front()))
        return false;
    TarvosHelper::CrossSectionInfo info;
    info.SetPresentationstatesClassification("3D");
    // The first slice's header speaks for the whole series: series UID, dates and modality are
    // taken from it and not compared with the other slices.
    DicomReader header;
    if (!ReadImageHeader(slices.front(), header))
        return false;
    const wxDateTime created = ToDateTime(header.GetInstanceDateTime());
    wxDateTime acquired = ToDateTime(header.GetAcquisitionDateTime());
    // An image without a valid acquisition time gets its instance time instead. For example, an
    // instance time of 10:15 with no acquisition time gives 10:15 for both dates.
    if (!acquired.IsValid())
        acquired = created;
    info.SetSlicesDicomSeriesInstanceUid(ToWxString(header.GetSeriesInstanceUid()));
    info.SetObjectCreationDate(created);
    info.SetSlicesSeriesDate(ToDateTime(header.GetSeriesDateTime()));
    info.SetImagesAcquisitionDate(acquired);
    info.SetImagesModality(ToWxString(header.GetModality()));
    info.SetSlicePath(std::list<wxFileName>(slices.begin(), slices.end()));
    // There is one description however many slices there are: five slices give five paths but a
    // single entry here, made from the first file.
    info.SetSliceDicomInfo({ToWxString(ImageInformation(slices.front()))});
    // This list is empty for the SC kind and has one entry for the X-ray kind; the difference
    // decides how the cross section is read back.
    info.SetSlicePsXmlAnnotation(std::list<Portability::XmlStream>(sliceOverlays.begin(), sliceOverlays.end()));
    // One thumbnail entry with no path: the server makes the thumbnail.
    info.SetValueList(TARVOS_PARAMETER_PATH("slices_ps_thumbnail_path_list", "slice_ps_thumbnail_path"),
                      std::list<wxString>{wxString()});

    // A localizer that is there is described under its own prefix; one that is not is left out.
    const auto addLocalizer = [&info](const char* prefix, const wxFileName& file,
                                      const Portability::XmlStream& overlay) {
        DicomReader localizer;
        // An absent localizer is not an error: none of its keys are set and the creation goes on.
        // A file that is there but whose header cannot be read makes the whole creation fail.
        if (!Readable(file))
            return true;
        if (!ReadImageHeader(file, localizer))
            return false;
        // Builds the path of one parameter: the prefix "first_localizer_" with the name "path"
        // gives /vantel/crosssection/parameter[@key='first_localizer_path']. The same six names
        // thus serve both localizers.
        const auto key = [prefix](const char* name) {
            return wxString("/vantel/crosssection/parameter[@key='") + prefix + name + "']";
        };
        info.SetValue(key("dicom_series_instance_uid"), ToWxString(localizer.GetSeriesInstanceUid()));
        info.SetValue(key("series_date"), ToDateTime(localizer.GetSeriesDateTime()));
        info.SetValue(key("path"), file);
        info.SetValue(key("dicom_info"), ToWxString(ImageInformation(file)));
        // An empty overlay is never sent at creation; the placeholder takes its place.
        info.SetValue(key("ps_xml_annotation"), overlay.IsEmpty() ? Portability::XmlStream(EmptyOverlayPatch) : overlay);
        info.SetValue(key("ps_thumbnail_path"), wxString());
        return true;
    };
    if (!addLocalizer("first_localizer_", localizer1, localizer1Overlay) ||
        !addLocalizer("second_localizer_", localizer2, localizer2Overlay))
        return false;

    wxString stored;
    // The TarvosHelper qualifier is needed: unqualified, the name would find this member function.
    // The cross section is tied to the analysis and also to the current volume, so a volume must
    // be open.
    const TarvosHelper::StatusInfo status =
        TarvosHelper::CreateCrossSectionProcess(analysisUid, GetVolumeUID(), info, stored);
    if (!status.IsOk())
        LogFailure("IOTarvosWrapper::CreateCrossSectionProcess, CreateCrossSectionProcess error : %s", status);
    // The result is reported for success and failure alike, hence before the early return. No file
    // path is given, since a cross section may consist of several files.
    ReportImportResult(TarvosLogItem::CrossSection, status, wxString(), stored);
    if (!status.IsOk())
        return false;
    uid = stored;
    return true;
}

// Only overlays of X-ray cross sections can be changed. Both the stored object and the payload
// must be of that kind; an SC payload or a null one gives a null cast and so false, though the
// server is still asked first.
bool IOTarvosWrapper::UpdateCrossSection(const wxString& uid, ClientData* payload) {
    SetErrorCode(NoError);
    TarvosHelper::CrossSectionInfo info;
    bool xray3D = false;
    DataCrossSectionXray3D* xray = dynamic_cast<DataCrossSectionXray3D*>(payload);
    return IsCrossSectionXray3D(info, xray3D, uid) && xray3D && xray && UpdateCrossSectionXray3D(uid, *xray);
}

// Sends the three overlays in one request; image and localizer paths in the payload are ignored.
// Unlike at creation, an empty localizer overlay is passed on as it is.
bool IOTarvosWrapper::UpdateCrossSectionXray3D(const wxString& uid, DataCrossSectionXray3D& payload) {
    TarvosHelper::PresentationStateInfo slice, first, second;
    slice.SetAnnotationXml(payload.GetImageOverlay());
    first.SetAnnotationXml(payload.GetLocalizer1Overlay());
    second.SetAnnotationXml(payload.GetLocalizer2Overlay());
    return Succeeded(TarvosHelper::setCrossSectionPS(uid, slice, first, second),
                     "IOTarvosWrapper::UpdateCrossSectionXray3D, setCrossSectionPS error : %s");
}

// Deletes the cross section and tells which of its files went with it. Names are appended to
// removedFiles, which is not cleared, so a caller can collect over several calls.
bool IOTarvosWrapper::RemoveCrossSection(const wxString& uid, FileNameList& removedFiles) {
    SetErrorCode(NoError);
    ClientDataPtr payload;
    // The reading must come before the deletion, because the file names are known only from the
    // server's record. If it fails, nothing is deleted.
    if (!GetCrossSection(uid, payload) || !DeleteCrossSection(uid))
        return false;
    if (const DataCrossSectionXray3D* xray = payload.As<DataCrossSectionXray3D>()) {
        // If the image is gone but the first localizer is still readable, perhaps because
        // something else uses it, only the image is listed.
        AppendIfGone(xray->GetImageFileName(), removedFiles);
        AppendIfGone(xray->GetLocalizer1FileName(), removedFiles);
        AppendIfGone(xray->GetLocalizer2FileName(), removedFiles);
    } else if (const DataCrossSectionSC* sc = payload.As<DataCrossSectionSC>()) {
        const std::vector<wxFileName> slices = sc->GetFiles();
        // Only the first slice is looked at, so at most one slice name is reported for the whole
        // series.
        if (!slices.empty())
            AppendIfGone(slices.front(), removedFiles);
        AppendIfGone(sc->GetLocalizer1File(), removedFiles);
        AppendIfGone(sc->GetLocalizer2File(), removedFiles);
    }
    return true;
}

bool IOTarvosWrapper::DeleteCrossSection(const wxString& uid) {
    SetErrorCode(NoError);
    return Succeeded(TarvosHelper::deleteCrossSection(uid),
                     "IOTarvosWrapper::DeleteCrossSection, deleteCrossSection error : %s");
}

bool IOTarvosWrapper::GetCrossSectionUIDList(const wxString& analysisUid, UidList& uids) {
    BeginReading();
    return Noted(Listed(TarvosHelper::getCrossSectionUIDList, analysisUid, uids,
                        "IOTarvosWrapper::GetCrossSectionUIDList, getCrossSectionUIDList error : %s"));
}

// Finds the SC cross section made from an X-ray one. An SC cross section has no child by this
// rule, so the kind is checked before the links are requested.
bool IOTarvosWrapper::GetCrossSectionChild(const wxString& uid, wxString& childUid) {
    BeginReading();
    TarvosHelper::CrossSectionInfo info;
    bool xray3D = false;
    if (!IsCrossSectionXray3D(info, xray3D, uid) || !xray3D)
        return Noted(false);
    UidList siblings;
    // Exactly one linked cross section counts as the child. With none, or with two, the answer is
    // false and childUid is unchanged.
    if (!Listed(TarvosHelper::getCrossSectionUIDListFromCrossSection, uid, siblings,
                "IOTarvosWrapper::GetCrossSectionChild, getCrossSectionUIDListFromCrossSection error : %s") ||
        siblings.size() != 1)
        return Noted(false);
    childUid = siblings.front();
    return true;
}

// ---- Snapshots ----

bool IOTarvosWrapper::GetSnapshotUIDList(const wxString& analysisUid, UidList& uids) {
    BeginReading();
    return Noted(Listed(TarvosHelper::getImageUIDList, analysisUid, uids,
                        "IOTarvosWrapper::GetSnapshotUIDList, getImageUIDList error : %s"));
}

bool IOTarvosWrapper::GetSnapshotFileName(const wxString& uid, wxFileName& file) {
    BeginReading();
    wxString path;
    if (!Told(TarvosHelper::getImage(uid, path), "IOTarvosWrapper::GetSnapshotFileName, getImage error :  %s"))
        return false;
    // An image without a path is still a success and gives an empty file name, so callers should
    // test the name as well as the result.
    file = path.empty() ? wxFileName() : wxFileName(path);
    return true;
}

bool IOTarvosWrapper::CreateSnapshot(const wxString& analysisUid, const wxFileName& image, wxString& uid) {
    SetErrorCode(NoError);
    TarvosHelper::ImageInfo info;
    info.SetPath(image);
    info.SetPatientInternalId(m_PatientUid);
    TarvosHelper::VolumeInfo volume;
    // The volume is asked first because the snapshot takes over its acquisition date. If that
    // fails, no image is created; status is shared by both requests, so the report below carries
    // whichever one failed.
    TarvosHelper::StatusInfo status = TarvosHelper::getVolumeInfo(GetVolumeUID(), false, volume);
    wxString created;
    if (!status.IsOk()) {
        LogFailure("IOTarvosWrapper::CreateSnapshot, getVolume error :  %s", status);
    } else {
        wxDateTime acquired;
        // A volume without an acquisition date does not stop the snapshot; the date is just left
        // unset.
        if (volume.GetImagesAcquisitionDate(acquired))
            info.SetAcquisitionDate(acquired);
        status = TarvosHelper::createImage(analysisUid, info, created);
        if (!status.IsOk())
            LogFailure("IOTarvosWrapper::CreateSnapshot, createImage error : %s", status);
    }
    ReportImportResult(TarvosLogItem::Image, status, image.GetFullPath(), created);
    if (!status.IsOk())
        return false;
    uid = created;
    return true;
}

bool IOTarvosWrapper::DeleteSnapshot(const wxString& uid) {
    SetErrorCode(NoError);
    return Succeeded(TarvosHelper::deleteImage(uid),
                     "IOTarvosWrapper::DeleteSnapshot, deleteImage error : %s");
}

// ---- Guides and meshes ----

bool IOTarvosWrapper::SelectsMeshKind(int32_t meshKind, const wxString& scanObject, const wxString& functionalMode) {
    // Each kind looks at one of the two texts only. An object with an empty scan object matches
    // kind 5 whatever its functional mode, so kinds do not exclude each other.
    switch (meshKind) {
    case XRayGuide:
    case SurgicalGuide:
        return DicomReader::IsGuideFunctionalMode(ToStdString(functionalMode));
    case 5:
        return scanObject.empty();
    default:
        return false;
    }
}

// Costs one request for the list and one more for each child, since the kind is not part of the
// list but has to be worked out from each volume's fields.
bool IOTarvosWrapper::GetGuideUIDList(const wxString& parentUid, const int32_t& meshKind, UidList& uids) {
    BeginReading();
    uids.clear();
    UidList children;
    bool listed = GetTarvosVolumeUIDListFromAnalysis3D(parentUid, children);
    for (const wxString& child : children) {
        TarvosHelper::VolumeInfo info;
        const TarvosHelper::StatusInfo status = TarvosHelper::getVolumeInfo(child, false, info);
        if (!status.IsOk()) {
            LogFailure("IOTarvosWrapper::GetGuideUIDList, getVolume error : %s", status);
            // The guides after it are not known: no list stands for all of them.
            listed = false;
            // Entries found so far stay in uids: with children A, B and C and a failure at B, A
            // may be listed though the answer is false. Callers must go by the result, not by the
            // list.
            break;
        }
        wxString sopClass, scanObject, functionalMode;
        info.GetSopClassUid(sopClass);
        info.Get3dscanobject(scanObject);
        info.Get3dfunctionalmode(functionalMode);
        // The SOP class is tested first because the children of an analysis can be volumes other
        // than meshes, and an empty scan object alone would let those through as kind 5.
        if (DicomReader::IsMeshSopClass(ToStdString(sopClass)) && SelectsMeshKind(meshKind, scanObject, functionalMode))
            uids.push_back(child);
    }
    return Noted(listed);
}

// Searches by the SOP instance UID written in the mesh file, not by the server's identifier, so
// every candidate's file has to be opened. The walk goes analysis by analysis and stops at the
// first match; uid stays empty when there is none.
bool IOTarvosWrapper::GetAnalysis3DOfChild(const wxString& instanceUid, const int32_t& meshKind, wxString& uid) {
    uid.clear();
    UidList analyses;
    if (!GetAnalysis3DUIDList(analyses))
        return false;
    for (const wxString& analysis : analyses) {
        UidList meshes;
        if (!GetGuideUIDList(analysis, meshKind, meshes))
            return false;
        for (const wxString& mesh : meshes) {
            wxFileName file;
            // A mesh for which the server names no file ends the search. One whose named file is
            // missing or unreadable is merely passed over, as its UID is taken as empty.
            if (!GetObjectFileName(mesh, file))
                return false;
            DicomReader header;
            const std::string found = file.FileExists() && header.Load(ToStdString(file.GetFullPath()), 0)
                                          ? header.GetSopInstanceUid()
                                          : std::string();
            if (found == ToStdString(instanceUid)) {
                uid = mesh;
                return true;
            }
        }
    }
    return false;
}

bool IOTarvosWrapper::GetObjectFileName(const wxString& uid, wxFileName& file) {
    FileNameList files;
    // An answer without a slice path names no file.
    if (!GetTarvosVolumeFileNames(uid, files) || files.empty())
        return false;
    // Only the first file is given, which is enough for a mesh because CreateMesh stores it as a
    // single file.
    file = files.front();
    return true;
}

bool IOTarvosWrapper::GetMeshFileName(const wxString& meshUid, wxFileName& file) {
    return GetObjectFileName(meshUid, file);
}

// A mesh is stored as a child volume in a study of its own. The kind is not sent: GetGuideUIDList
// derives it later from the stored volume's fields, so the file itself must carry the right ones.
bool IOTarvosWrapper::CreateMesh(const wxString& parentVolumeUid, const wxString& parentUid, const int32_t&,
                                 const wxFileName& meshFile, const ObjectDescription& description, wxString& uid) {
    SetErrorCode(NoError);
    const FileNameList files{meshFile};
    wxString study;
    wxString created;
    // The study comes first because the volume is created inside it; when it fails, the volume is
    // not attempted.
    if (!CreateStudy(m_PatientUid, files, study) ||
        !CreateVolume(parentVolumeUid, study, parentUid, files, wxString(), description, created))
        return false;
    uid = created;
    return true;
}

bool IOTarvosWrapper::DeleteMesh(const wxString& uid) {
    SetErrorCode(NoError);
    // Meshes are volumes on the server, so the volume request deletes them.
    return Succeeded(TarvosHelper::deleteVolume(uid),
                     "IOTarvosWrapper::DeleteMesh, deleteVolume error : %s");
}

bool IOTarvosWrapper::LinkMesh(const wxString& parentUid, const int32_t&, const wxString& meshReference) {
    SetErrorCode(NoError);
    return Succeeded(TarvosHelper::linkInstance(parentUid, meshReference),
                     "IOTarvosWrapper::LinkMesh, linkInstance error : %s");
}

bool IOTarvosWrapper::UnLinkMesh(const wxString& uid) {
    SetErrorCode(NoError);
    wxString analysis;
    // The mesh is unlinked from the default analysis, not from whichever one it hangs on. Without
    // a default analysis nothing is sent and the answer is false.
    if (!GetDefaultAnalysis3D(analysis))
        return false;
    return Succeeded(TarvosHelper::unlinkInstance(analysis, uid),
                     "IOTarvosWrapper::UnLinkMesh, unlinkInstance error : %s");
}

} // namespace IOWrapper
