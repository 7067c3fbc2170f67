#pragma once

#include "DataTypes/ValueListTypes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NxImage;

namespace Orvane::DataModule {
class InstanceDataRow;
} // namespace Orvane::DataModule

namespace VeloCore {

// Image Position (Patient) of one frame, millimetres.
struct ImagePosition {
    double x = 0.0, y = 0.0, z = 0.0;
};
// Image Orientation (Patient) of one frame: the row direction, then the column direction.
struct ImageOrientation {
    std::array<double, 6> values{};
    ImagePosition Row() const { return {values[0], values[1], values[2]}; }
    ImagePosition Column() const { return {values[3], values[4], values[5]}; }
};
// The pixels of one frame under its name: the SOP Instance UID, "." and the frame number from 0.
// Copies share the image.
struct NamedImage {
    std::string key;
    std::shared_ptr<NxImage> image;
};

// Reads one DICOM image file the viewer stored (a CT or X-ray 3D image, one or many frames) into what
// the gallery, the snapshot review and the canvas show again: its window, frame count, a position and
// an orientation per frame, the display codes of its patient orientation (row 6 buccal, 7 lingual;
// column 5 head, 4 foot; 8 none), its anatomy and side, its view and angular kind from Image Type, the
// colour flag, the row letters of its Patient Orientation and the decoded pixels of each frame. The file is read through the SOP class rule, the
// volume helper (attributes) and the own file adapter (one frame at a time); the reader parses nothing
// itself. Read appends to the lists of an earlier read. Every failure shows only in Read's answer; the
// reader logs nothing and throws nothing. The thread that made it.
class DCMReaderGeneric {
public:
    DCMReaderGeneric();
    virtual ~DCMReaderGeneric();

    // True when the file loaded as a CT or X-ray 3D image with a SOP Instance UID and each of its
    // steps succeeded; the pixels are read only then, a frame that cannot be read left out.
    bool Read(std::string path);

    bool GetWindow(double& center, double& width) const;
    unsigned int GetFrameCount() const { return m_FrameCount; }
    int GetRowOrientationCode() const { return m_RowOrientationCode; }
    int GetColumnOrientationCode() const { return m_ColumnOrientationCode; }
    bool IsColor() const { return m_IsColor; }
    bool IsEarOrTmj() const { return m_IsEarOrTmj; }
    bool IsLeft() const { return m_IsLeft; }
    bool IsRight() const { return m_IsRight; }
    // The side of a frame: its own, where the frames of an X-ray 3D image state theirs (the slices of
    // both joints lie on two sides), else the image's.
    bool IsLeft(std::size_t frame) const {
        return frame < m_FrameSides.size() ? m_FrameSides[frame].left : m_IsLeft;
    }
    bool IsRight(std::size_t frame) const {
        return frame < m_FrameSides.size() ? m_FrameSides[frame].right : m_IsRight;
    }
    bool IsAngular() const { return m_IsAngular; }
    int GetViewImageType() const { return m_ViewImageType; }
    // The row letters of the file's Patient Orientation ("A", "PL"...); empty without one, as files
    // written before the viewer stored it.
    const std::string& GetPatientOrientationRow() const { return m_PatientOrientationRow; }
    std::vector<ImagePosition> GetPositions() const { return m_Positions; }
    std::vector<ImageOrientation> GetOrientations() const { return m_Orientations; }
    // The distance between the centres of two neighbouring rows, millimetres (the first value of the
    // pixel spacing); 0 when the file gives none.
    double GetRowSpacing() const { return m_RowSpacing; }
    std::vector<NamedImage> GetImages() const { return m_Images; }

private:
    void ReadFrames(const std::string& path, const std::string& uid);

    std::vector<NamedImage> m_Images;
    double m_WindowCenter = 0.0;
    double m_WindowWidth = 0.0;
    bool m_HasWindow = false;
    std::uint32_t m_FrameCount = 0;
    int m_RowOrientationCode = 0;
    int m_ColumnOrientationCode = 0;
    std::vector<ImagePosition> m_Positions;
    std::vector<ImageOrientation> m_Orientations;
    double m_RowSpacing = 0.0;
    bool m_IsEarOrTmj = false;
    bool m_IsLeft = false;
    bool m_IsRight = false;
    struct Side {
        bool left = false;
        bool right = false;
    };
    std::vector<Side> m_FrameSides;
    bool m_IsColor = false;
    bool m_IsAngular = false;
    int m_ViewImageType = 0;
    std::string m_PatientOrientationRow;
};

// One position (orientation) per frame of an image row: the CT image's own once; for an X-ray 3D image
// per frame the frame's plane position (orientation) where its functional group has one, else the
// shared one. False only without a row; another kind of row appends nothing.
bool CollectImagePositions(Orvane::DataModule::InstanceDataRow* row,
                           std::vector<Orvane::DataModule::ImagePositionDataType>& positions);
bool CollectImageOrientations(Orvane::DataModule::InstanceDataRow* row,
                              std::vector<Orvane::DataModule::ImageOrientationDataType>& orientations);

// The names of the frames of a DICOM image file (its SOP Instance UID, "." and the frame number from
// 0) with its Series Instance UID; none, the UID untouched, when the file does not load.
std::vector<std::string> GetFrameNames(const std::string& path, std::string& seriesUid);

// Whether a frame's row and column directions are more than a degree off the right angle: deviation
// receives |90 - angle| in degrees. False, deviation untouched, when either direction is about zero.
bool IsOrientationSkewed(const ImagePosition& row, const ImagePosition& column, double& deviation);

} // namespace VeloCore
