#pragma once

#include "DataSources/ClientData.h"
#include "DataSources/ObjectDescription.h"

#include <wx/filename.h>
#include <wx/stream.h>
#include <wx/string.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Foundations::TraceLog {
class ILogger;
}

namespace IOWrapper {

using FileNameList = std::vector<wxFileName>;
using UidList = std::vector<wxString>;
// A guide volume's reference and the reference of one guide mesh made from it (empty for the volume alone).
using VolumeListEntry = std::pair<wxString, wxString>;
using VolumeList = std::vector<VolumeListEntry>;

// The one interface over the places where a patient's objects live. Every operation answers whether it
// was done and fills its outputs only as far as it got; none throws.
class IOWrapperBase {
public:
    // Why the last creating or changing operation failed.
    // TransferFailed: a file could not be stored for another reason the system gave (a read or write
    // error of the drive), so that no failed transfer reads as done without an error. SourceUnreadable:
    // a file to be copied (one of the volume's own) may not be read, or not whole, which no place written
    // to mends. SourceFailed: the source a copy reads could not give what it was asked for and told why
    // (the archive server's refusal or silence), which no place written to mends either.
    enum ErrorCode : int32_t {
        NoError = 0,
        PathTooLong = 1,
        WriteAccessDenied = 2,
        NotEnoughSpace = 3,
        TransferFailed = 4,
        SourceUnreadable = 5,
        SourceFailed = 6
    };
    // Mesh kinds.
    enum MeshKind : int32_t { XRayGuide = 0, SurgicalGuide = 1, ToothSegmentation = 2, VirtualModel = 3, GenericMesh = 4 };

    IOWrapperBase(const wxString& volumeUid, const wxString& applicationName, const wxString& applicationVersion);
    IOWrapperBase(const IOWrapperBase&) = delete;
    IOWrapperBase& operator=(const IOWrapperBase&) = delete;
    virtual ~IOWrapperBase();

    virtual wxString GetParentVolumeUID() = 0;
    virtual bool GetVolumeFileName(wxFileName& file) = 0;
    virtual bool GetVolumeGeneralInfo(ObjectDescription& description) = 0;
    virtual bool GetVolumeFileNames(FileNameList& files) = 0;
    // The same files as full paths in UTF-8, the form a volume reader takes: a loading's first step,
    // spared building and taking apart a file name object for each of hundreds of files.
    virtual bool GetVolumeFilePaths(std::vector<std::string>& paths);
    virtual bool CreateVolume(const wxString& parentVolumeUid, const FileNameList& files,
                              const ObjectDescription& description, wxString& reference) = 0;
    virtual bool GetDefaultAnalysis3D(wxString& uid) = 0;
    virtual bool SetDefaultAnalysis3D(const wxString& uid) = 0;
    virtual bool GetAnalysis3DUIDList(UidList& uids) = 0;
    virtual bool CreateAnalysis3D(wxInputStream& content, const ObjectDescription& description, wxString& uid) = 0;
    virtual bool DeleteAnalysis3D(const wxString& uid) = 0;
    virtual bool GetAnalysis3DContents(const wxString& uid, wxOutputStream& content,
                                       ObjectDescription& description) = 0;
    virtual bool SetAnalysis3DContents(const wxString& uid, wxInputStream& content,
                                       const ObjectDescription& description) = 0;
    virtual bool CreateCrossSection(const wxString& analysisUid, const ClientDataPtr& payload, wxString& uid) = 0;
    virtual bool UpdateCrossSection(const wxString& uid, ClientData* payload) = 0;
    virtual bool GetCrossSection(const wxString& uid, ClientDataPtr& payload) = 0;
    virtual bool RemoveCrossSection(const wxString& uid, FileNameList& removedFiles) = 0;
    virtual bool DeleteCrossSection(const wxString& uid) = 0;
    virtual bool GetCrossSectionUIDList(const wxString& analysisUid, UidList& uids) = 0;
    virtual bool GetCrossSectionChild(const wxString& uid, wxString& childUid) = 0;
    virtual bool GetSnapshotUIDList(const wxString& analysisUid, UidList& uids) = 0;
    virtual bool GetSnapshotFileName(const wxString& uid, wxFileName& file) = 0;
    virtual bool CreateSnapshot(const wxString& analysisUid, const wxFileName& image, wxString& uid) = 0;
    virtual bool DeleteSnapshot(const wxString& uid) = 0;
    virtual bool GetGuideUIDList(const wxString& parentUid, const int32_t& meshKind, UidList& uids) = 0;
    virtual bool GetAnalysis3DOfChild(const wxString& instanceUid, const int32_t& meshKind, wxString& uid) = 0;
    virtual bool GetObjectFileName(const wxString& uid, wxFileName& file) = 0;
    virtual bool CreateMesh(const wxString& parentVolumeUid, const wxString& parentUid, const int32_t& meshKind,
                            const wxFileName& meshFile, const ObjectDescription& description, wxString& uid) = 0;
    virtual bool DeleteMesh(const wxString& uid) = 0;
    virtual bool LinkMesh(const wxString& parentUid, const int32_t& meshKind, const wxString& meshReference) = 0;
    virtual bool UnLinkMesh(const wxString& uid) = 0;
    virtual bool GetVolumeList(VolumeList& volumes) = 0;
    virtual bool GetMeshFileName(const wxString& meshUid, wxFileName& file) = 0;
    // Mesh kind 0.
    virtual bool LinkMesh(const wxString& parentUid, const wxString& meshReference);

    int32_t GetErrorCode() const { return m_ErrorCode; }
    // A code of NoError, as an operation starts, clears the error text as well.
    void SetErrorCode(int32_t code) {
        m_ErrorCode = code;
        if (code == NoError)
            m_ErrorText.clear();
    }
    // What the place the objects live in answered to the last failed operation that asked it, for the
    // user: the place named (the archive server, the file) and its answer (the server's message or what
    // met the connection to it, the file system's error); empty when it told nothing. The file system's
    // checks of path length, write access and free space give it, and the reads and writes of an
    // analysis's contents on either source.
    const wxString& GetErrorText() const { return m_ErrorText; }
    void SetErrorText(const wxString& text) { m_ErrorText = text; }
    const wxString& GetVolumeUID() const { return m_VolumeUid; }
    void SetVolumeUID(const wxString& uid) { m_VolumeUid = uid; }
    const wxString& GetApplicationName() const { return m_ApplicationName; }
    const wxString& GetApplicationVersion() const { return m_ApplicationVersion; }
    // Attaches the application's logger to the data sources' log.
    void SetLogger(Foundations::TraceLog::ILogger* logger);

private:
    int32_t m_ErrorCode = NoError;
    wxString m_ErrorText;
    wxString m_VolumeUid;
    wxString m_ApplicationName;
    wxString m_ApplicationVersion;
};

} // namespace IOWrapper
