#pragma once

#include "DataTypes/PatientOrientationDataType.h"
#include "DataTypes/ValueListTypes.h"

#include <vector>

namespace FcLib {

// The orientation of one frame: its direction cosines (snapped to the patient's axes) or, for images
// without them, the patient-orientation letters of its row and column; at most one of the two holds
// values. With them the plane the frame lies in and the dental quadrant it shows. A plain value.
class ImageOrientation {
public:
    using Cosines = Orvane::DataModule::ImageOrientationDataType;
    using PatientOrientation = Orvane::DataModule::PatientOrientationDataType;

    // Plane codes of a frame whose row and column run along the patient's axes.
    static constexpr int PlaneXY = 7;
    static constexpr int PlaneXZ = 2;
    static constexpr int PlaneYZ = 9;

    ImageOrientation();
    explicit ImageOrientation(const Cosines& cosines);
    ImageOrientation(const ImageOrientation&) = default;
    ImageOrientation& operator=(const ImageOrientation&) = default;
    virtual ~ImageOrientation();

    // Each clears the other form.
    void SetCosines(const Cosines& cosines);
    void SetPatientOrientation(const PatientOrientation& orientation);
    // legacy: the image was not made by this application at a version that records quadrants as the
    // display conventions expect; their sides are then not exchanged.
    void SetQuadrant(int quadrant, bool legacy);
    int GetQuadrant(bool& legacy) const;

    bool m_Known = false;
    bool m_FromPatientOrientation = false;
    bool m_QuadrantKnown = false;
    int m_PlaneCode = 0;
    Cosines m_Cosines;
    PatientOrientation m_PatientOrientation;
    int m_Quadrant = 0;
    bool m_LegacyQuadrant = false;

private:
    void Update();
};

// The direction cosines of each frame of an image, by frame number (empty where a frame has none).
using FrameCosinesList = std::vector<ImageOrientation::Cosines>;

} // namespace FcLib
