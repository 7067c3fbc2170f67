#pragma once

#include "DataSources/DicomReader.h"

namespace IOWrapper {

// What the data module adds to a header read: the scan description of any instance (the texts its custom data
// keeps) and the acquisition record of a mesh, read through the mesh helper. The header reader uses one from
// its first use on. A volume's acquisition values come from the volume helper's header read. Reads go through
// the DICOM file adapter of the data-adapter factory: the program registers it first.
class DicomHeaderExtension : public DicomReader::Extension {
public:
    bool ReadScanDescription(const std::string& path, DicomReader::ScanDescription& description) override;
    bool ReadVolumeAcquisition(const std::string& path, const std::string& sopClassUid, int32_t frameCount,
                               DicomReader::Acquisition& values) override;
    MeshResult ReadMeshAcquisition(const std::string& path, DicomReader::Acquisition& values) override;
};

} // namespace IOWrapper
