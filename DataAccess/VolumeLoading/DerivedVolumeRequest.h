#pragma once

#include <array>
#include <string>
#include <vector>

namespace VeloCore::Dicom {

// What the application asks the DICOM volume writer to derive from a loaded volume.
struct DerivedVolumeRequest {
    // A file of the source volume (its first file).
    std::string sourceFile;
    // Where the export road saves.
    std::string targetPath;
    // 0 volume rendering (then no spacing, window or matrix is written), 1 to 3 planar reformats,
    // 4 curved reformat.
    int derivationKind = 0;
    // 0 to 10: the fifth Image Type value (axial, coronal, sagittal, curved, transversal,
    // anteroposterior, lateral, oblique 1 to 3, implant).
    int sliceKind = 0;
    // 0 axial, 1 coronal, 2 sagittal: the anatomic region modifier.
    int modifierKind = 0;
    // 1 jaw, 2 or 4 ear, 3 temporomandibular joint; other values keep the source's region.
    int regionKind = 0;
    // Per frame: 1 right, 2 left, other values no side.
    std::vector<int> frameLateralities;
    bool angular = false;
    // Column spacing, row spacing, slice thickness.
    std::array<double, 3> spacing{{0.0, 0.0, 0.0}};
    double doseAreaProduct = 0.0;
    double windowCenter = 0.0;
    double windowWidth = 0.0;
    // 0 X-ray 3D craniofacial image, 1 secondary capture image, 2 the source's SOP class.
    int sopClassChoice = 2;
    bool localizer = false;
    std::string seriesDescription;
    // Row by row.
    std::array<double, 16> matrix{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};
    std::vector<int> instanceNumbers;
    std::vector<std::array<double, 3>> positions;
    std::vector<std::array<double, 6>> orientations;
    // Select the scan orientation written into the derived image's scan description.
    int sourceKind = 0;
    int sourceSubKind = 0;
    // Decides Volumetric Properties of a planar reformat.
    int sampling = 0;
};

// The writer's own name for the request of one derived series.
using DCMWriterParameters = DerivedVolumeRequest;

} // namespace VeloCore::Dicom
