#pragma once

#include "DataSources/IOWrapperBase.h"

#include "FileUtils/XmlStream.h"

#include <cstdint>
#include <functional>
#include <string>

namespace TarvosHelper {
class CrossSectionInfo;
class StatusInfo;
} // namespace TarvosHelper

namespace IOWrapper {

class DataCrossSectionXray3D;
class DataCrossSectionSC;

// The data source over the practice's archive server. It keeps nothing of its own but the current volume
// and its patient: every operation is one or a few requests, and the objects are named by the server's
// internal identifiers. A failed request is one log line and a false answer (and, for the reads and
// writes of an analysis's contents, the error text); identifiers handed back (the UID outputs) are
// written only when the whole operation succeeded.
class IOTarvosWrapper : public IOWrapperBase {
public:
    // Describes one image or volume file for the server (its `dicom_info`): the text of the image file
    // information document, empty when the file cannot be described.
    using ImageInformationWriter = std::function<std::string(const std::string& path, int32_t options)>;
    // The image file information document of the file unless another writer is installed; an empty
    // writer restores that one.
    static void SetImageInformationWriter(ImageInformationWriter writer);

    // Opens the volume a reference names: the volume itself, or the one parent volume of an analysis,
    // which becomes that volume's current analysis. An unresolved reference leaves the volume UID empty.
    IOTarvosWrapper(const wxString& reference, const wxString& applicationName, const wxString& applicationVersion);
    // Stores the source's current volume with its analyses, cross sections and snapshots under the patient;
    // throws std::runtime_error with the import report's text when any step fails.
    IOTarvosWrapper(IOWrapperBase& source, const wxString& patientUid, const wxString& originPath);
    ~IOTarvosWrapper() override;

    using IOWrapperBase::LinkMesh;

    wxString GetParentVolumeUID() override;
    bool GetVolumeFileName(wxFileName& file) override;
    bool GetVolumeGeneralInfo(ObjectDescription& description) override;
    bool GetVolumeFileNames(FileNameList& files) override;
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

    const wxString& GetPatientUID() const { return m_PatientUid; }

    // Whether a child volume of that SOP class, 3D scan object and 3D functional mode is of the mesh kind
    // on this source: kinds 0 and 1 take guides, 5 what has no scan object, every other kind nothing.
    static bool SelectsMeshKind(int32_t meshKind, const wxString& scanObject, const wxString& functionalMode);

private:
    // The answer's success, after the failure line and, when it failed, the error text of the request
    // helpers' FailureText ("Archive server localhost:8080: Connection refused").
    bool Told(const TarvosHelper::StatusInfo& status, const char* failureFormat);
    // A reading call begins: no failure of an earlier request is taken for its own.
    void BeginReading();
    // The reading call's result; when it failed on a request, the error text is that request's
    // FailureText, as Told gives it. A result that is false for want of anything to give (no default
    // analysis, an empty list) leaves it empty.
    bool Noted(bool done);
    bool GetTarvosVolumeFileNames(const wxString& volumeUid, FileNameList& files);
    bool GetTarvosVolumeGeneralInfo(const wxString& volumeUid, ObjectDescription& description);
    bool GetTarvosVolumeUIDListFromPatient(const wxString& patientUid, UidList& uids);
    bool GetTarvosVolumeUIDListFromTarvosVolume(const wxString& volumeUid, UidList& uids);
    bool GetTarvosVolumeUIDListFromAnalysis3D(const wxString& analysisUid, UidList& uids);
    bool GetStudyUID(wxString& studyUid);
    bool CreateStudy(const wxString& patientUid, const FileNameList& files, wxString& studyUid);
    bool CreateVolume(const wxString& parentVolumeUid, const wxString& studyUid, const wxString& linkParentUid,
                      const FileNameList& files, const wxString& originPath, const ObjectDescription& description,
                      wxString& volumeUid);
    void SetVolumeAndPatient(const wxString& volumeUid, const wxString& patientUid);
    void Upload(IOWrapperBase& source, const wxString& patientUid, const wxString& originPath);

    bool IsCrossSectionXray3D(TarvosHelper::CrossSectionInfo& info, bool& xray3D, const wxString& uid);
    bool CreateCrossSectionXray3D(const wxString& analysisUid, DataCrossSectionXray3D& payload, wxString& uid);
    bool CreateCrossSectionSC(const wxString& analysisUid, DataCrossSectionSC& payload, wxString& uid);
    bool CreateCrossSectionProcess(const wxString& analysisUid, const FileNameList& slices,
                                   const std::vector<Portability::XmlStream>& sliceOverlays,
                                   const wxFileName& localizer1, const Portability::XmlStream& localizer1Overlay,
                                   const wxFileName& localizer2, const Portability::XmlStream& localizer2Overlay,
                                   wxString& uid);
    bool UpdateCrossSectionXray3D(const wxString& uid, DataCrossSectionXray3D& payload);

    wxString m_PatientUid;
};

} // namespace IOWrapper
