#pragma once

#include <string>

// The description of a loaded volume that a reader hands to the 3D object with its voxels: the
// identifying texts of patient, study, series and equipment, the exposure, the geometry, the display
// window, the rescale and the image-to-equipment matrix. A plain record, copied by value.
struct VeloVolumeDescription {
    std::string patientName;
    std::string patientId;
    std::string referringPhysician;
    // "%Y-%m-%d @ %H:%M:%S", empty when unknown.
    std::string acquisitionDateTime;
    std::string studyDateTime;
    std::string studyId;
    std::string studyDescription;
    std::string seriesUid;
    std::string manufacturer;
    std::string modelName;
    std::string anatomicRegion;
    double kvp = 0.0;
    // Microamperes.
    double tubeCurrent = 0.0;
    // Milliseconds.
    double exposureTime = 0.0;
    double doseAreaProduct = 0.0;
    double rowSpacing = 0.0;
    double columnSpacing = 0.0;
    double sliceThickness = 0.0;
    // Row direction, then column direction.
    double orientation[6] = {0, 0, 0, 0, 0, 0};
    double position[3] = {0, 0, 0};
    double windowCenter = 0.0;
    double windowWidth = 1.0;
    double rescaleIntercept = 0.0;
    double rescaleSlope = 1.0;
    // Row by row.
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool matrixValid = false;
    bool orientationValid = false;
    bool spacingValid = false;
    // The series is a CT or an X-ray 3D craniofacial series.
    bool volumeSeries = false;

    // Texts some producers store quoted ('ABC') lose their quotes: a text that begins with a single
    // quote and holds another one at position 2 or later becomes what lies between its first and its
    // last quote; any other text is kept.
    static std::string Unquote(const std::string& text);

    // A volume without a known voxel size.
    void ClearSpacing();
};
