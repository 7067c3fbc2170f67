#pragma once

#include <string>
#include <vector>

#include <wx/datetime.h>
#include <wx/string.h>

#include "FcLib/Data/FcImageType.h"
#include "FcLib/Data/ImageOrientation.h"
#include "Image/NxWindowWidthLevelTool.h"

namespace FcLib {

// What a summary of an image gives a description: the name shown, the study date and the exposure.
struct ImageSummary {
    wxString m_DisplayName;
    wxDateTime m_StudyDate;
    double m_KiloVolts = 0.0;
    int m_ExposureTime = 0;
    double m_TubeCurrent = 0.0;
    float m_Dose = 0.0f;
};

// The film composer's description of one image frame, a plain value (each copy independent, its window
// tool and orientation included): the texts a print shows, the acquisition values, the image type, the
// window, the pixel spacing, the frame size, the zoom and view origin, the orientation and the display
// convention treatment. Wide texts are toolkit strings, narrow ones UTF-8.
class ImageDataInfo {
public:
    ImageDataInfo();
    explicit ImageDataInfo(const ImageSummary& summary);

    // Every value back to its reset value; the patient's name and ID, the window tool, the orientation
    // and the view origin stay.
    void Reset();

    void SetSourceName(const wxString& name) { m_SourceName = name; }
    void SetWindow(double centre, double width);
    void GetWindow(double& centre, double& width) const;
    void SetFrameSize(int columns, int rows);
    void SetZoom(double zoom) { m_Zoom = zoom; }
    void SetTreatment(int treatment) { m_Treatment = treatment; }
    void SetPixelRange(double minimum, double maximum);
    void SetViewOrigin(double x, double y);
    // Whether the spacing came from the image.
    bool GetPixelSpacing(double& x, double& y) const;

    // An X-ray image: any type of the table but none, carpus and 3D.
    bool IsXRayImageType() const;
    // An X-ray image whose spacing came from it, of a type that is measured on its pixels.
    bool IsCalibrated() const;
    bool IsMeasurableType() const;
    // Whether the display conventions turn and label this image.
    bool ConventionsApply() const;

    wxString m_SourceName;
    wxString m_PatientDisplayName;
    std::string m_PatientName;
    std::string m_AccessionNumber;
    std::string m_PatientId;
    std::string m_PatientSex;
    std::string m_StudyUid;
    wxDateTime m_BirthDate;
    wxDateTime m_StudyDate;
    double m_KiloVolts = 0.0;
    // Milliseconds, a whole number.
    double m_ExposureTime = 0.0;
    // Milliamperes.
    double m_TubeCurrent = 0.0;
    float m_Dose = 0.0f;
    double m_SliceThickness = 0.0;
    // Between the centres of frames 0 and 1.
    double m_SliceDistance = 0.0;
    wxString m_Manufacturer;
    wxString m_ModelName;
    wxString m_DoctorName;
    wxString m_InstitutionName;
    FcImageType m_ImageType = FcImageTypes::None;
    // The type of each frame, by frame number, where the frames of an image state each its own side (the
    // lateral slices of both joints, each seen from its side); empty where every frame is of the image's.
    std::vector<FcImageType> m_FrameImageTypes;
    // A cephalometric image whose acquisition program number is absent or not 0.
    bool m_CephAcquisitionProgram = false;
    // 1 for computed radiography.
    int m_ComputedRadiography = 0;
    double m_RescaleIntercept = 0.0;
    double m_RescaleSlope = 1.0;
    NxWindowWidthLevelTool m_WindowTool;
    double m_WindowWidth = 4096.0;
    double m_WindowCenter = 1024.0;
    // Pixel Representation 1: the samples are two's complement.
    bool m_SignedSamples = false;
    // mm: horizontal (spacing value 2) and vertical (value 1).
    double m_PixelSpacingX = 0.0;
    double m_PixelSpacingY = 0.0;
    bool m_PixelSpacingKnown = false;
    int m_Columns = 0;
    int m_Rows = 0;
    double m_Zoom = 1.0;
    int m_FrameCount = 0;
    ImageOrientation m_Orientation;
    int m_Treatment = 0;
    double m_PixelRangeMax = 4096.0;
    double m_PixelRangeMin = 0.0;
    // Where the image's top-left corner lies relative to its cell's, as fractions of its displayed
    // width and height.
    double m_ViewOriginX = 0.0;
    double m_ViewOriginY = 0.0;
};

} // namespace FcLib
