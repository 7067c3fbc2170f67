/*
 * Completes and checks the rows of digital X-ray images before the general image controller looks
 * at them. The series, equipment and instance checks follow one order: refuse a row of the wrong
 * kind, handle the X-ray attributes, then hand the row to the base class, whose answer is the
 * result. Findings on single attributes do not stop a check, since the results of the helper calls
 * are not looked at here. CheckInstance sends the image's pixels and, if there is one, its icon
 * through CheckDxPixels.
 */
#include "DicomFile/DxImageDicomFileDataController.h"

#include <string>

#include "DataSet/DataRowType.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/DxSeriesDataRow.h"
#include "DataTypes/ImagePixelDataType.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

DxImageDicomFileDataController::DxImageDicomFileDataController() = default;

DxImageDicomFileDataController::~DxImageDicomFileDataController() = default;

bool DxImageDicomFileDataController::CheckSeries(SeriesDataRow& row) {
    auto* series = dynamic_cast<DxSeriesDataRow*>(&row);
    // The class alone does not decide: the row type must also be one of the two accepted here, so
    // a row of a derived class with another type is refused before anything is changed.
    if (series == nullptr ||
        (row.GetRowType() != DataRowType::DxSeries && row.GetRowType() != DataRowType::IoSeries)) {
        return false;
    }
    CheckPresent(series->m_PresentationIntentType, Id::PresentationIntentType);
    CheckModality(series->m_Modality, Id::Modality, Modality::DX, true,
                  SOPClass::DigitalXRayImageStorage_ForPresentation);
    return GeneralImageDicomFileDataController::CheckSeries(row);
}

bool DxImageDicomFileDataController::CheckEquipment(EquipmentDataRow& row) {
    auto* equipment = dynamic_cast<DxEquipmentDataRow*>(&row);
    // Unlike the series and instance checks, this one accepts a single row type and has no
    // intra-oral alternative.
    if (equipment == nullptr || row.GetRowType() != DataRowType::DxEquipment) {
        return false;
    }
    CheckPresent(equipment->m_ImagerPixelSpacing, Id::ImagerPixelSpacing);
    FillEmpty(equipment->m_InstitutionName);
    FillEmpty(equipment->m_ManufacturerModelName);
    FillEmpty(equipment->m_DetectorType);
    FillEmpty(equipment->m_DetectorID);
    FillEmpty(equipment->m_DetectorManufacturerName);
    FillEmpty(equipment->m_DetectorManufacturerModelName);
    return GeneralImageDicomFileDataController::CheckEquipment(row);
}

bool DxImageDicomFileDataController::CheckInstance(InstanceDataRow& row) {
    auto* image = dynamic_cast<DxImageDataRow*>(&row);
    if (image == nullptr || (row.GetRowType() != DataRowType::DxImage && row.GetRowType() != DataRowType::IoImage)) {
        return false;
    }
    // These four go through CheckPresent, which is given no default to fall back on, unlike the
    // laterality below.
    CheckPresent(image->m_PixelIntensityRelationship, Id::PixelIntensityRelationship);
    CheckPresent(image->m_PixelIntensityRelationshipSign, Id::PixelIntensityRelationshipSign);
    CheckPresent(image->m_PatientOrientation, Id::PatientOrientation);
    CheckPresent(image->m_PresentationLUTShape, Id::PresentationLUTShape);
    CheckPresentOrDefault(image->m_ImageLaterality, Id::ImageLaterality,
                          CodedStringDataType<Laterality::Enum>(Laterality::Unpaired), true);
    CheckImageType(image->m_ImageType, Id::ImageType, MakeImageType({ImageType::Original, ImageType::Primary}), true,
                   SOPClass::DigitalXRayImageStorage_ForPresentation);
    // Has to run before the next check, which may fill in the missing compression flag and so hide
    // that it was missing. Without the flag a ratio has nothing to refer to and is dropped. The
    // modified mark is reset last, so that the clearing does not show as a change of the row.
    if (image->m_LossyImageCompression.IsNull()) {
        image->m_LossyImageCompressionRatio.Clear();
        image->m_LossyImageCompressionRatio.SetModified(false);
    }
    // The default takes over the representation the field already has, so that filling in "false"
    // does not alter how the value is represented.
    CheckPresentOrDefault(image->m_LossyImageCompression, Id::LossyImageCompression_0028,
                          BooleanDataType(false, image->m_LossyImageCompression.GetRepresentation()), true);
    CheckPresentOrDefault(image->m_BurnedInAnnotation, Id::BurnedInAnnotation,
                          BooleanDataType(false, image->m_BurnedInAnnotation.GetRepresentation()), true);
    FillEmpty(image->m_AnatomicRegionSequence);
    FillEmpty(image->m_PositionerType);
    CheckMappingMatrix(image->m_ImageToEquipmentMappingMatrix, Id::ImageToEquipmentMappingMatrix);
    CheckDxPixels(image->m_ImagePixel, false);
    // An image without an icon is normal, and checking a null icon would report or fill in
    // attributes of something that does not exist.
    if (!image->m_IconImage.IsNull()) {
        CheckDxPixels(image->m_IconImage, true);
    }
    return GeneralImageDicomFileDataController::CheckInstance(row);
}

// Serves both the image and its icon. The bit depth and sample rules apply to both, the rescale
// and window to the image alone. The result is true in either case, as problems are recorded by
// the helpers and not returned.
bool DxImageDicomFileDataController::CheckDxPixels(ImagePixelDataType& pixels, bool icon) {
    const SOPClass::Enum dx = SOPClass::DigitalXRayImageStorage_ForPresentation;
    CheckPhotometric(pixels.m_PhotometricInterpretation, Id::PhotometricInterpretation, dx);
    CheckBits(pixels.m_BitsAllocated, Id::BitsAllocated, 8, 16);
    CheckBits(pixels.m_BitsStored, Id::BitsStored, 6, 16);
    // The expected high bit is derived from Bits Stored, which is why Bits Stored is checked
    // first.
    CheckEquals(pixels.m_HighBit, Id::HighBit, HighBitFor(pixels.m_BitsStored), false);
    CheckEquals(pixels.m_SamplesPerPixel, Id::SamplesPerPixel, NumberDataType<int>(1), true);
    CheckEquals(pixels.m_PixelRepresentation, Id::PixelRepresentation,
                CodedNumberDataType<PixelRepresentation::Enum>(PixelRepresentation::UnsignedInteger), true);
    if (icon) {
        return true;
    }
    // Intercept 0 and slope 1 leave the stored values as they are.
    CheckRescale(pixels.m_ModalityLUT.m_Rescale, Id::RescaleIntercept, MakeRescale(0.0, 1.0, ModalityLUTType::US), true,
                 dx);
    VOILUTDataType& voi = pixels.m_VOILUT;
    // A lookup table alone is enough for display, so a window is made up only when both are
    // missing.
    if (voi.m_LUTs.IsNull() && voi.m_Windows.IsNull()) {
        const int bits = pixels.m_BitsStored.IsNull() ? 0 : pixels.m_BitsStored.GetValue();
        // The window covers the whole range of unsigned stored values: 12 bits give a range of
        // 4096, so center 2048 and width 4096. The bounds keep the shift within what a 32-bit
        // unsigned number can hold; outside them the range is 0.
        const double range = bits > 0 && bits < 31 ? double(1u << unsigned(bits)) : 0.0;
        WindowDataType window;
        window.m_Center.SetValue(range / 2.0);
        window.m_Width.SetValue(range);
        // Recorded as an error with the window's text, so that the made-up window can be told from
        // one that came with the image.
        AddError(DataErrorKind::AttributeMissingDefaultUsed, Id::WindowCenter, window.ToString());
        voi.m_Windows[0] = window;
    }
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
