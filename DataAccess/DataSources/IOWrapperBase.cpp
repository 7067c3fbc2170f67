/*
 * Holds what the data sources have in common, built on the virtual operations that each source
 * implements.
 */
#include "DataSources/IOWrapperBase.h"

#include "DataSources/PersistenceLog.h"

namespace IOWrapper {

IOWrapperBase::IOWrapperBase(const wxString& volumeUid, const wxString& applicationName,
                             const wxString& applicationVersion)
    : m_VolumeUid(volumeUid), m_ApplicationName(applicationName), m_ApplicationVersion(applicationVersion) {}

IOWrapperBase::~IOWrapperBase() = default;

bool IOWrapperBase::GetVolumeFilePaths(std::vector<std::string>& paths) {
    // Cleared first, so a failed listing leaves no paths of an earlier call behind.
    paths.clear();
    FileNameList files;
    if (!GetVolumeFileNames(files))
        return false;
    paths.reserve(files.size());
    for (const wxFileName& file : files)
        paths.push_back(file.GetFullPath().utf8_string());
    return true;
}

bool IOWrapperBase::LinkMesh(const wxString& parentUid, const wxString& meshReference) {
    // XRayGuide is kind 0; the call reaches the source's own three-argument overload.
    return LinkMesh(parentUid, XRayGuide, meshReference);
}

void IOWrapperBase::SetLogger(Foundations::TraceLog::ILogger* logger) {
    // The log is a shared instance, so this logger is not limited to the object it was set
    // through.
    PersistenceLog::Instance().SetLogger(logger);
}

} // namespace IOWrapper
