/*
 * Chooses an importer by the volume file's header and supplies the steps importers share.
 * FillVolume has to run before Inside and DeleteInside, because both measure against the folder of
 * the file it records.
 */
#include "DataSources/IOWrapperClient.h"

#include "DataSources/DicomReader.h"
#include "DataSources/IOFSWrapperFiles.h"
#include "DataSources/IOWrapperClient3DViewer.h"
#include "DataSources/IOWrapperClientMesh.h"
#include "FileUtils/FileUtilsUTF8.h"

namespace IOWrapper {
using namespace FsFiles;

void IOWrapperClient::FillVolume(const wxFileName& volumeFile) {
    m_Volume.VolumeFile = volumeFile;
    DicomReader reader;
    // An unreadable header leaves the series UID empty, and code that builds a folder name from it
    // has to allow for that.
    m_Volume.SeriesUid = reader.Load(Path(volumeFile), 0) ? W(reader.GetSeriesInstanceUid()) : wxString();
}

bool IOWrapperClient::Inside(const wxFileName& file) const {
    return IsInside(m_Volume.VolumeFile.GetPath(), file);
}

void IOWrapperClient::DeleteInside(const std::vector<wxFileName>& files) const {
    // Files outside the folder are skipped silently, and the outcome of a removal is not reported.
    for (const wxFileName& file : files)
        if (Inside(file))
            FileUtilsUTF8::RemoveFile(Path(file));
}

std::unique_ptr<IOWrapperClient> CreateIOWrapperClient(const wxFileName& volumeFile) {
    DicomReader reader;
    if (!reader.Load(Path(volumeFile), 0))
        return nullptr;
    if (reader.IsMesh())
        return std::make_unique<IOWrapperClientMesh>();
    if (reader.IsVolume())
        return std::make_unique<IOWrapperClient3DViewer>();
    return nullptr;
}

} // namespace IOWrapper
