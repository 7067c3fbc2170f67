#pragma once

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/ImageType.h"
#include "DataTypes/Laterality.h"
#include "DataTypes/Modality.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PhotometricInterpretation.h"
#include "DataTypes/RescaleDataType.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/ValueListTypes.h"
#include "DataTypes/ValuePositions.h"
#include "DicomFile/DicomFileDataController.h"

namespace Orvane {
namespace DataModule {
class ImageDataRow;
class ImagePixelDataType;
namespace DataAdapterModule {
namespace DicomCodecModule {

// The controller of every image storage SOP class: a usable pixel module, the patient orientation
// and complete references to other images. It also holds the image rules the SOP-class controllers
// share (Image Type, Modality, Photometric Interpretation, bit depths, rescale, the laterality the
// teeth shown give and its reconciliation with the series').
class GeneralImageDicomFileDataController : public DicomFileDataController {
public:
    using ImageTypeValue = MultiCodedStringDataType<CodedStringDataType<ImageType::Enum>, ImageTypeCharacteristics::Enum>;

    GeneralImageDicomFileDataController();
    ~GeneralImageDicomFileDataController() override;

    // False for a row that is not an image, or whose pixel modules cannot be written.
    bool CheckInstance(InstanceDataRow& row) override;
    // Modality "OT" when it has none.
    bool CheckSeries(SeriesDataRow& row) override;

    // The side of the mouth the teeth of the primary anatomic structures are on: "U" for none or
    // for a structure that is no tooth, "B" when they are on both sides.
    static Laterality::Enum DeriveLaterality(const ToothListDataType& structures);

protected:
    bool CheckImageType(ImageTypeValue& value, std::int32_t attribute, const ImageTypeValue& defaultValue,
                        bool useDefault, SOPClass::Enum sopClass);
    bool CheckModality(CodedStringDataType<Modality::Enum>& value, std::int32_t attribute, Modality::Enum defaultValue,
                       bool useDefault, SOPClass::Enum sopClass);
    bool CheckPhotometric(CodedStringDataType<PhotometricInterpretation::Enum>& value, std::int32_t attribute,
                          SOPClass::Enum sopClass);
    // Bits Allocated must be low or high, Bits Stored between them; reported, never changed.
    bool CheckBits(NumberDataType<int>& value, std::int32_t attribute, int low, int high);
    bool CheckRescale(RescaleDataType& value, std::int32_t attribute, const RescaleDataType& defaultValue,
                      bool useDefault, SOPClass::Enum sopClass);
    // A 4 x 4 mapping matrix with a missing element is dropped.
    bool CheckMappingMatrix(MappingMatrixDataType& matrix, std::int32_t attribute);
    // The series' laterality follows the teeth the image shows.
    bool ReconcileSeriesLaterality(ImageDataRow& image, const ToothListDataType& structures);
    // The series row of an image of a patient data set; null outside one.
    static SeriesDataRow* SeriesOf(InstanceDataRow& row);

    // Bits Stored - 1, null while Bits Stored is.
    static NumberDataType<int> HighBitFor(const NumberDataType<int>& bitsStored);
    static ImageTypeValue MakeImageType(std::initializer_list<ImageType::Enum> components);
    static RescaleDataType MakeRescale(double intercept, double slope, ModalityLUTType::Enum type);

private:
    // The pixel description must be able to carry the pixel data.
    bool NormalisePixelModule(ImagePixelDataType& pixels, bool icon);
    bool CheckPatientOrientation(ImageDataRow& row);
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
