#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Gallery::Core {

// The six direction cosines of one frame's Image Orientation (Patient): the row direction x, y, z,
// then the column direction x, y, z.
class OrientationVector {
public:
    virtual ~OrientationVector() = default;
    std::array<double, 6> values{};
};

// What the gallery knows of a DICOM image file: its size and spacing, its identifiers, its frames'
// orientations and the view and side flags by which a thumbnail is drawn. A plain value; copies copy
// every field.
class DicomInfo {
public:
    virtual ~DicomInfo() = default;
    void Reset() { *this = DicomInfo(); }

    std::int32_t columns = 0;
    std::int32_t rows = 0;
    double spacingX = 0.0; // the column spacing (second value of the pixel spacing)
    double spacingY = 0.0; // the row spacing (first value)
    std::string instanceUid;
    // The key by which overlay side files are paired with DICOM files.
    std::string seriesUid;
    std::int32_t frameCount = 0;
    std::vector<OrientationVector> orientations; // one per frame that has one, in frame order
    bool sideKnown = false;
    bool buccal = true;
    bool isLeft = false;
    bool isRight = false;
    // The side of each frame, where the frames state their own (the slices of both joints lie on two
    // sides); empty where they share the image's.
    struct FrameSide {
        bool left = false;
        bool right = false;
    };
    std::vector<FrameSide> frameSides;
    bool IsLeft(int frame) const { return Side(frame, isLeft, &FrameSide::left); }
    bool IsRight(int frame) const { return Side(frame, isRight, &FrameSide::right); }
    bool isEarOrTmj = false;
    // 0 axial, 1 coronal, 2 sagittal, 3 curved, 4 transversal, 5 anteroposterior, 6 lateral,
    // 7 to 9 oblique 1 to 3, 10 any other.
    std::int32_t viewKind = 10;
    bool isAngular = false;
    // The row letters of the file's Patient Orientation; empty without one (files written before the
    // viewer stored it keep the rule they were shown by).
    std::string patientOrientationRow;

private:
    bool Side(int frame, bool image, bool FrameSide::*side) const {
        return frame >= 0 && static_cast<std::size_t>(frame) < frameSides.size()
                   ? frameSides[static_cast<std::size_t>(frame)].*side
                   : image;
    }
};

} // namespace Gallery::Core
