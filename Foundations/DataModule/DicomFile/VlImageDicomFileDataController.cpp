/*
 * Brings a visible-light series row and its image rows into line with the SOP class given to the
 * constructor, then hands each row to the general image checks of the base. CheckSeries settles
 * the modality, CheckInstance the image type, both pixel descriptions and the laterality. Results
 * of the single checks are not looked at: apart from a row of the wrong kind, the answer is that
 * of the base.
 */
#include "DicomFile/VlImageDicomFileDataController.h"

#include "DataSet/DataRowType.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/VlImageDataRow.h"
#include "DataTypes/ImagePixelDataType.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

VlImageDicomFileDataController::VlImageDicomFileDataController(SOPClass::Enum sopClass) : m_SOPClass(sopClass) {}

VlImageDicomFileDataController::~VlImageDicomFileDataController() = default;

bool VlImageDicomFileDataController::CheckSeries(SeriesDataRow& row) {
    // Any SOP class other than the endoscopic one counts as photographic here and gets XC.
    const Modality::Enum modality = m_SOPClass == SOPClass::VLEndoscopicImageStorage ? Modality::ES : Modality::XC;
    CheckModality(row.m_Modality, Id::Modality, modality, true, m_SOPClass);
    return GeneralImageDicomFileDataController::CheckSeries(row);
}

bool VlImageDicomFileDataController::CheckInstance(InstanceDataRow& row) {
    auto* image = dynamic_cast<VlImageDataRow*>(&row);
    // The reported row type is compared as well as the C++ type, so a class derived from
    // VlImageDataRow that reports another type is refused too, before anything in the row is
    // touched.
    if (image == nullptr || row.GetRowType() != DataRowType::VlImage) {
        return false;
    }
    CheckImageType(image->m_ImageType, Id::ImageType, MakeImageType({ImageType::Original, ImageType::Primary}), true,
                   m_SOPClass);
    FillEmpty(image->m_LossyImageCompression);
    CheckVlPixels(image->m_ImagePixel);
    // The icon has to meet the same 8-bit rules as the image itself.
    CheckVlPixels(image->m_IconImage);
    ReconcileSeriesLaterality(*image, image->m_PrimaryAnatomicStructureSequence);
    return GeneralImageDicomFileDataController::CheckInstance(row);
}

bool VlImageDicomFileDataController::CheckVlPixels(ImagePixelDataType& pixels) {
    using P = PhotometricInterpretation::Enum;
    CheckPhotometric(pixels.m_PhotometricInterpretation, Id::PhotometricInterpretation, m_SOPClass);
    CheckBits(pixels.m_BitsAllocated, Id::BitsAllocated, 8, 8);
    CheckBits(pixels.m_BitsStored, Id::BitsStored, 8, 8);
    // The expected high bit is derived from BitsStored, so this has to follow the check of that
    // field.
    CheckEquals(pixels.m_HighBit, Id::HighBit, HighBitFor(pixels.m_BitsStored), true);
    CheckEquals(pixels.m_PixelRepresentation, Id::PixelRepresentation,
                CodedNumberDataType<PixelRepresentation::Enum>(PixelRepresentation::UnsignedInteger), true);
    const auto& photometric = pixels.m_PhotometricInterpretation;
    // A null photometric interpretation is not compared and counts as colour: Monochrome2 expects
    // 1 sample, a null value or a colour one 3.
    const bool oneSample = !photometric.IsNull() && (photometric == P::Monochrome1 || photometric == P::Monochrome2 ||
                                                     photometric == P::PaletteColor);
    CheckEquals(pixels.m_SamplesPerPixel, Id::SamplesPerPixel, NumberDataType<int>(oneSample ? 1 : 3), true);
    if (!pixels.m_SamplesPerPixel.IsNull() && pixels.m_SamplesPerPixel.GetValue() >= 2) {
        CheckEquals(pixels.m_PlanarConfiguration, Id::PlanarConfiguration,
                    CodedNumberDataType<PlanarConfiguration::Enum>(PlanarConfiguration::ColorByPixel), true);
    }
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
