/*
 * Checks an image row and its series row against DICOM rules and repairs in place what can be
 * repaired. CheckInstance first refuses rows that are not images or whose pixel description is
 * unusable, then tidies orientation and references and leaves the final verdict to the base class.
 * The protected checks are for the controllers derived from this one: they take the SOP class,
 * choose the rule by it and leave classes without a rule alone. Findings go to AddError, while a
 * return of true only means that the work can go on, not that the value was right.
 */
#include "DicomFile/GeneralImageDicomFileDataController.h"

#include <string>

#include "DataSet/CorePatientDataSet.h"
#include "DataSet/DataErrorSeverity.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataTypes/ImagePixelDataType.h"
#include "DataTypes/ToothNumber.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

namespace {

// The third and fourth values of Image Type. CheckImageType indexes by them and also uses the
// fourth as the bound when it cuts a CT value down to three.
constexpr auto ModalitySpecific = ImageTypeCharacteristics::ModalitySpecific;
constexpr auto ImplementationSpecific = ImageTypeCharacteristics::ImplementationSpecific1;

// A null component matches neither value, so the CT rule treats a missing position like a wrong
// one.
bool IsOneOf(const CodedStringDataType<ImageType::Enum>& component, ImageType::Enum a, ImageType::Enum b) {
    return !component.IsNull() && (component.GetValue() == a || component.GetValue() == b);
}

// Used by CheckPhotometric alone. Computed radiography is in this list but not in
// IsDigitalXRayClass, so it gets the monochrome rule without the digital X-ray rules for Image
// Type and rescale.
bool IsMonochromeOnlyClass(SOPClass::Enum sopClass) {
    switch (sopClass) {
    case SOPClass::ComputedRadiographyImageStorage:
    case SOPClass::DigitalXRayImageStorage_ForPresentation:
    case SOPClass::DigitalXRayImageStorage_ForProcessing:
    case SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation:
    case SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing:
    case SOPClass::CTImageStorage:
        return true;
    default:
        return false;
    }
}

bool IsVisibleLightClass(SOPClass::Enum sopClass) {
    return sopClass == SOPClass::VLEndoscopicImageStorage || sopClass == SOPClass::VLPhotographicImageStorage;
}

bool IsDigitalXRayClass(SOPClass::Enum sopClass) {
    return sopClass == SOPClass::DigitalXRayImageStorage_ForPresentation ||
           sopClass == SOPClass::DigitalXRayImageStorage_ForProcessing ||
           sopClass == SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation ||
           sopClass == SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing;
}

// A null structure counts as having no side, so DeriveLaterality need not test for null itself.
ToothNumber::Side SideOf(const AnatomicElementDataType<ToothCodeSequenceTable>& structure) {
    return structure.IsNull() ? ToothNumber::NoSide : ToothNumber::ToSide(structure.GetEnum());
}

} // namespace

GeneralImageDicomFileDataController::GeneralImageDicomFileDataController() = default;

GeneralImageDicomFileDataController::~GeneralImageDicomFileDataController() = default;

// The order of the list decides the position: {Original, Primary, Axial} fills positions 0, 1 and
// 2. Positions past the end of the list are not touched.
GeneralImageDicomFileDataController::ImageTypeValue
GeneralImageDicomFileDataController::MakeImageType(std::initializer_list<ImageType::Enum> components) {
    ImageTypeValue value;
    int index = 0;
    for (const ImageType::Enum component : components) {
        value[ImageTypeCharacteristics::Enum(index++)].SetValue(component);
    }
    return value;
}

// The high bit is counted from zero: 12 stored bits occupy bits 0 to 11, so 12 gives 11.
NumberDataType<int> GeneralImageDicomFileDataController::HighBitFor(const NumberDataType<int>& bitsStored) {
    NumberDataType<int> highBit;
    if (!bitsStored.IsNull()) {
        highBit.SetValue(bitsStored.GetValue() - 1);
    }
    return highBit;
}

// Sets all three parts, so the result can serve as the default of CheckRescale. Intercept 0, slope
// 1 and type US is the one combination that check accepts for digital X-ray images.
RescaleDataType GeneralImageDicomFileDataController::MakeRescale(double intercept, double slope,
                                                                 ModalityLUTType::Enum type) {
    RescaleDataType rescale;
    rescale.m_Intercept.SetValue(intercept);
    rescale.m_Slope.SetValue(slope);
    rescale.m_Type.SetValue(type);
    return rescale;
}

// The cast also gives null for a row without a data set, so both that case and a failed lookup end
// in null. Callers must test the result.
SeriesDataRow* GeneralImageDicomFileDataController::SeriesOf(InstanceDataRow& row) {
    auto* dataSet = dynamic_cast<CorePatientDataSet*>(row.GetDataSet());
    SeriesDataRow* series = nullptr;
    if (dataSet == nullptr || !dataSet->GetSeries(&row, series)) {
        return nullptr;
    }
    return series;
}

bool GeneralImageDicomFileDataController::CheckInstance(InstanceDataRow& row) {
    auto* image = dynamic_cast<ImageDataRow*>(&row);
    // The C++ type and the category must both say image; either one alone is not enough.
    if (image == nullptr || !row.IsOfCategory(DataRowCategory::Image)) {
        return false;
    }
    // The main pixel module is required and the icon is optional, which the second argument tells.
    // If the main module fails, the icon is not looked at.
    if (!NormalisePixelModule(image->m_ImagePixel, false) || !NormalisePixelModule(image->m_IconImage, true)) {
        return false;
    }
    FillEmpty(image->m_InstanceNumber);
    CheckPatientOrientation(*image);
    // Each item is taken by reference, so the checks work on the stored entry and not on a copy.
    // Their results are not used: an incomplete reference is reported but does not stop the image.
    for (const unsigned int key : KeysOf(image->m_SourceImageSequence)) {
        InstanceReferenceDataType& item = image->m_SourceImageSequence[key];
        CheckPresentInItem(item.m_SOPClass, Id::ReferencedSOPClassUID, Id::SourceImageSequence);
        CheckPresentInItem(item.m_SOPInstanceUID, Id::ReferencedSOPInstanceUID, Id::SourceImageSequence);
    }
    for (const unsigned int key : KeysOf(image->m_ReferencedImageSequence)) {
        InstanceReferenceDataType& item = image->m_ReferencedImageSequence[key];
        CheckPresentInItem(item.m_SOPClass, Id::ReferencedSOPClassUID, Id::ReferencedImageSequence);
        CheckPresentInItem(item.m_SOPInstanceUID, Id::ReferencedSOPInstanceUID,
                           Id::ReferencedImageSequence);
    }
    return DicomFileDataController::CheckInstance(row);
}

bool GeneralImageDicomFileDataController::CheckSeries(SeriesDataRow& row) {
    // This is the last resort for the modality. A derived controller that wants a more specific
    // default has to set it before it calls this method, as the intra-oral one does with IO.
    CheckPresentOrDefault(row.m_Modality, Id::Modality, CodedStringDataType<Modality::Enum>(Modality::OT), true);
    return DicomFileDataController::CheckSeries(row);
}

// The bytes of the pixel data, LUT data and palettes take their word size from Bits Allocated when
// they are written, so the description alone needs to be usable here.
bool GeneralImageDicomFileDataController::NormalisePixelModule(ImagePixelDataType& pixels, bool icon) {
    // No icon is fine, no main pixel module is not.
    if (pixels.IsNull()) {
        return icon;
    }
    if (pixels.m_SamplesPerPixel.IsNull() || pixels.m_PhotometricInterpretation.IsNull()) {
        return false;
    }
    // One sample per pixel passes with whatever photometric interpretation it has. With more
    // samples, RGB is required and Planar Configuration must be known, because it tells how the
    // samples are arranged; when missing it is filled in without a report.
    if (pixels.m_SamplesPerPixel.GetValue() > 1) {
        if (pixels.m_PhotometricInterpretation.GetValue() != PhotometricInterpretation::RGB) {
            return false;
        }
        if (pixels.m_PlanarConfiguration.IsNull()) {
            pixels.m_PlanarConfiguration.SetValue(PlanarConfiguration::ColorByPixel);
        }
    }
    return true;
}

bool GeneralImageDicomFileDataController::CheckPatientOrientation(ImageDataRow& row) {
    PatientOrientationDataType& orientation = row.m_PatientOrientation;
    if (orientation.IsNull()) {
        FillEmpty(orientation);
        return true;
    }
    const PatientOrientationSetDataType& rows = orientation.GetValue(DirectionAxes::Row);
    const PatientOrientationSetDataType& columns = orientation.GetValue(DirectionAxes::Column);
    // A null axis becomes an empty text, so the test below handles a missing axis and an empty one
    // alike.
    const std::string rowText = rows.IsNull() ? std::string() : rows.ToString();
    const std::string columnText = columns.IsNull() ? std::string() : columns.ToString();
    // Half an orientation is of no use: with a row direction but no column direction both are
    // dropped. The modified flag then marks the attribute as emptied on purpose.
    if (rowText.empty() || columnText.empty()) {
        AddError(DataErrorKind::WrongValue, Id::PatientOrientation, std::string());
        orientation.Clear();
        orientation.SetModified(true);
    } else if (rowText == columnText) {
        // Rows and columns cannot run in the same direction, so "L" with "L" is reported. The
        // value itself is kept.
        AddError(DataErrorKind::WrongValue, Id::PatientOrientation, std::string());
    }
    return true;
}

// Works in three steps: classes without a rule leave at once, a missing or too short value is
// handled next, and only then does the rule of the class apply. The class rules can therefore rely
// on a value that is not null.
bool GeneralImageDicomFileDataController::CheckImageType(ImageTypeValue& value, std::int32_t attribute,
                                                         const ImageTypeValue& defaultValue, bool useDefault,
                                                         SOPClass::Enum sopClass) {
    const bool digitalXRay = IsDigitalXRayClass(sopClass);
    const bool visibleLight = IsVisibleLightClass(sopClass);
    const bool ct = sopClass == SOPClass::CTImageStorage;
    if (!digitalXRay && !visibleLight && !ct) {
        return true;
    }
    // ORIGINAL alone is too short for an X-ray or visible light image. A CT value of any length
    // above null goes on, since the loop below fills its missing positions one by one.
    const bool tooShort = value.IsNull() || (!ct && value.Count() < 2);
    if (tooShort) {
        if (useDefault) {
            // The default is assigned before the report, so the error text shows the value now in
            // use. The wrong values further down are reported before they are changed, so there
            // the text shows what was found.
            value = defaultValue;
            AddError(DataErrorKind::AttributeMissingDefaultUsed, attribute, TextOf(value));
        } else {
            AddError(DataErrorKind::AttributeMissingEmptyUsed, attribute, std::string());
            value.SetModified(true);
        }
        return true;
    }
    if (digitalXRay) {
        // A digital X-ray image has no third value, so one that is set is reported and then
        // emptied.
        if (!value.GetValue(ModalitySpecific).IsNull()) {
            AddError(DataErrorKind::WrongValue, attribute, TextOf(value));
            value[ModalitySpecific].SetValue(ImageType::Empty);
        }
        return true;
    }
    if (visibleLight) {
        // The third value may stay only when the fourth is CariesDetect; otherwise it is reported
        // and removed.
        const auto& fourth = value.GetValue(ImplementationSpecific);
        if (!value.GetValue(ModalitySpecific).IsNull() && fourth != ImageType::CariesDetect) {
            AddError(DataErrorKind::WrongValue, attribute, TextOf(value));
            value[ModalitySpecific].SetNull();
        }
        return true;
    }
    // CT: ORIGINAL or DERIVED, PRIMARY or SECONDARY, AXIAL or LOCALIZER, and nothing more.
    const ImageType::Enum allowed[3][2] = {{ImageType::Original, ImageType::Derived},
                                           {ImageType::Primary, ImageType::Secondary},
                                           {ImageType::Axial, ImageType::Localizer}};
    // Each bad position takes the default of the same position and the good ones stay. With the
    // default {Original, Primary, Axial}, a value of {Derived, Primary} becomes {Derived, Primary,
    // Axial}. Every repair gives its own error, whose text already shows the repairs before it.
    for (int position = 0; position < 3; ++position) {
        const auto index = ImageTypeCharacteristics::Enum(position);
        if (!IsOneOf(value.GetValue(index), allowed[position][0], allowed[position][1])) {
            AddError(DataErrorKind::WrongValue, attribute, TextOf(value));
            value[index] = defaultValue.GetValue(index);
        }
    }
    // The loop above has dealt with positions 0 to 2, so a value with a fourth component, for
    // example, is cut here.
    if (value.Count() != 3) {
        AddError(DataErrorKind::WrongValue, attribute, TextOf(value));
        ImageTypeValue firstThree;
        for (const auto& entry : value.GetValues()) {
            if (entry.first < ImplementationSpecific) {
                firstThree[entry.first] = entry.second;
            }
        }
        // Copying into a new value would not carry over the modified flag, so it is set from the
        // old one after the components are in.
        firstThree.SetModified(value.IsModified());
        value = firstThree;
    }
    return true;
}

// useDefault matters only when the modality is missing. A modality that the SOP class does not
// accept is always replaced by the default.
bool GeneralImageDicomFileDataController::CheckModality(CodedStringDataType<Modality::Enum>& value,
                                                        std::int32_t attribute, Modality::Enum defaultValue,
                                                        bool useDefault, SOPClass::Enum sopClass) {
    const CodedStringDataType<Modality::Enum> fallback(defaultValue);
    if (value.IsNull()) {
        return CheckPresentOrDefault(value, attribute, fallback, useDefault);
    }
    const Modality::Enum modality = value.GetValue();
    bool accepted = true;
    switch (sopClass) {
    case SOPClass::DigitalXRayImageStorage_ForPresentation:
    case SOPClass::DigitalXRayImageStorage_ForProcessing:
        accepted = modality == Modality::DX || modality == Modality::MG || modality == Modality::IO ||
                   modality == Modality::PX;
        break;
    case SOPClass::ComputedRadiographyImageStorage:
    case SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation:
    case SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing:
    case SOPClass::CTImageStorage:
        // These classes accept just the modality the caller names as default, so the caller must
        // pass the right one for the class.
        accepted = modality == defaultValue;
        break;
    // Classes not listed, SOPClass::Unknown among them, keep whatever modality they have.
    default:
        break;
    }
    if (!accepted) {
        AddError(DataErrorKind::WrongValue, attribute, TextOf(value));
        value = fallback;
    }
    return true;
}

// Reports a bad value but never replaces it: another label would not convert the pixel data it
// describes.
bool GeneralImageDicomFileDataController::CheckPhotometric(CodedStringDataType<PhotometricInterpretation::Enum>& value,
                                                           std::int32_t attribute, SOPClass::Enum sopClass) {
    if (value.IsNull()) {
        return CheckPresent(value, attribute);
    }
    using P = PhotometricInterpretation::Enum;
    const P photometric = value.GetValue();
    bool accepted = true;
    if (IsMonochromeOnlyClass(sopClass)) {
        accepted = photometric == P::Monochrome1 || photometric == P::Monochrome2;
    } else if (IsVisibleLightClass(sopClass)) {
        accepted = photometric == P::Monochrome2 || photometric == P::RGB || photometric == P::YBRFull422 ||
                   photometric == P::YBRPartial420 || photometric == P::YBRRCT || photometric == P::YBRICT;
    }
    if (!accepted) {
        AddError(DataErrorKind::WrongValue, attribute, TextOf(value));
    }
    return true;
}

// The attribute chooses the rule. With low 8 and high 16, Bits Allocated may be 8 or 16 but not
// 12, while Bits Stored may be 12. For other attributes only presence is checked.
bool GeneralImageDicomFileDataController::CheckBits(NumberDataType<int>& value, std::int32_t attribute, int low,
                                                    int high) {
    if (value.IsNull()) {
        return CheckPresent(value, attribute);
    }
    const int bits = value.GetValue();
    bool accepted = true;
    if (attribute == Id::BitsAllocated) {
        accepted = bits == low || bits == high;
    } else if (attribute == Id::BitsStored) {
        accepted = bits >= low && bits <= high;
    }
    if (!accepted) {
        AddError(DataErrorKind::WrongValue, attribute, std::to_string(bits));
    }
    return true;
}

bool GeneralImageDicomFileDataController::CheckRescale(RescaleDataType& value, std::int32_t attribute,
                                                       const RescaleDataType& defaultValue, bool useDefault,
                                                       SOPClass::Enum sopClass) {
    static const std::string separator = " - ";
    if (value.IsNull()) {
        if (useDefault) {
            AddError(DataErrorKind::AttributeMissingDefaultUsed, attribute, defaultValue.ToString(separator));
            value = defaultValue;
        } else {
            AddError(DataErrorKind::AttributeMissingEmptyUsed, attribute, std::string());
            // Each of the three parts has its own modified flag, so each is marked.
            value.m_Intercept.SetModified(true);
            value.m_Slope.SetModified(true);
            value.m_Type.SetModified(true);
        }
        return true;
    }
    if (IsDigitalXRayClass(sopClass)) {
        // Both numbers are exact in a double, so a direct comparison is enough. One deviating
        // part, such as a slope of 0.5, replaces all three by the default.
        if (value.m_Intercept.GetValue() != 0.0 || value.m_Slope.GetValue() != 1.0 ||
            value.m_Type != ModalityLUTType::US) {
            AddError(DataErrorKind::WrongValue, attribute, value.ToString(separator));
            value = defaultValue;
        }
    } else if (sopClass == SOPClass::CTImageStorage) {
        // For CT only the type is corrected; intercept and slope belong to the pixel values and
        // stay. Intercept -1024, slope 1 and type US becomes -1024, 1 and HU.
        if (value.m_Type != ModalityLUTType::HU) {
            AddError(DataErrorKind::WrongValue, attribute, value.ToString(separator));
            value.m_Type.SetValue(ModalityLUTType::HU);
        }
    }
    return true;
}

bool GeneralImageDicomFileDataController::CheckMappingMatrix(MappingMatrixDataType& matrix, std::int32_t attribute) {
    if (matrix.IsNull()) {
        return true;
    }
    const int size = matrix.Rows() * matrix.Columns();
    // The first missing element ends the check, so a matrix gives one error at most. The emptied
    // matrix is left unmodified, unlike the attributes that other checks empty on purpose.
    for (int index = 0; index < size; ++index) {
        if (matrix.GetValue(unsigned(index)).IsNull()) {
            AddError(DataErrorKind::WrongValue, attribute, "Matrix not valid");
            matrix.Clear();
            matrix.SetModified(false);
            return true;
        }
    }
    return true;
}

Laterality::Enum GeneralImageDicomFileDataController::DeriveLaterality(const ToothListDataType& structures) {
    const auto& items = structures.GetValues();
    // Must come first, as the code below reads the first item without a test.
    if (items.empty()) {
        return Laterality::Unpaired;
    }
    const ToothNumber::Side first = SideOf(items.begin()->second);
    // The first item is the reference and the rest are compared with it. Left, Left, Right stops
    // at the third and gives Both; a single item skips the loop.
    for (auto it = std::next(items.begin()); it != items.end(); ++it) {
        const ToothNumber::Side side = SideOf(it->second);
        if (side != first) {
            return side != ToothNumber::NoSide ? Laterality::Both : Laterality::Unpaired;
        }
    }
    // Reached only when all structures have the same side.
    switch (first) {
    case ToothNumber::Left:
        return Laterality::Left;
    case ToothNumber::Right:
        return Laterality::Right;
    default:
        return Laterality::Unpaired;
    }
}

// Only Left and Right can stand as the laterality of the series. For Both or Unpaired the series
// value is cleared. Without structures or a series row nothing is touched.
bool GeneralImageDicomFileDataController::ReconcileSeriesLaterality(ImageDataRow& image,
                                                                    const ToothListDataType& structures) {
    SeriesDataRow* series = SeriesOf(image);
    if (structures.IsNull() || series == nullptr) {
        return true;
    }
    CodedStringDataType<Laterality::Enum>& laterality = series->m_Laterality;
    const Laterality::Enum derived = DeriveLaterality(structures);
    if (derived == Laterality::Right || derived == Laterality::Left) {
        const CodedStringDataType<Laterality::Enum> side(derived);
        if (laterality.IsNull()) {
            // Filling in a missing side is reported as a warning, while a side that contradicts
            // the teeth is reported as a wrong value below.
            AddError(DataErrorSeverity::Warning, DataErrorKind::AttributeMissingDefaultUsed, Id::Laterality,
                     TextOf(side));
            laterality = side;
        } else if (laterality.GetValue() != derived) {
            AddError(DataErrorKind::WrongValue, Id::Laterality, TextOf(laterality));
            laterality = side;
        }
        return true;
    }
    if (!laterality.IsNull()) {
        AddError(DataErrorKind::WrongValue, Id::Laterality, TextOf(laterality));
        laterality.SetNull();
    } else if (!laterality.IsModified()) {
        // Null together with the modified flag means the value was already emptied on purpose, so
        // there is no further warning.
        AddError(DataErrorSeverity::Warning, DataErrorKind::AttributeMissingEmptyUsed, Id::Laterality, std::string());
    }
    // Set in both cases, so a later image of the same series finds the flag and stays quiet.
    laterality.SetModified(true);
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
