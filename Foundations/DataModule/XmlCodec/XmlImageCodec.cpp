/*
 * Writes an image row as an "image" element and fills a row from such an element. The writer puts
 * the values out in a fixed order, with helpers that find, by row type, the class or related
 * object that keeps each one; the reader goes through the children and chooses the field by key.
 * Exposure values travel in common units and are converted where a row class keeps another unit or
 * a whole number. RowAs is an unchecked cast, so the row type is tested before it, and code added
 * here has to do the same.
 */
#include "XmlCodec/XmlImageCodec.h"

#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "DataSet/AreaDoseProduct.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/OwningPatientDataSet.h"
#include "DataTypes/BooleanDataType.h"
#include "XmlCodec/ImageRowParts.h"
#include "XmlCodec/XmlFieldCodec.h"
#include "XmlCodec/XmlInstanceCodec.h"
#include "XmlCodec/XmlKey.h"

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

using K = XmlKey::Enum;
using E = XmlElementId::Enum;
using T = DataRowType::Enum;

namespace {
// One line of the table from which Programs() builds its map. The description points to a string
// literal, so the table can be constexpr and owns nothing.
struct ProgramRow {
    int32_t number;
    const char* description;
};
// The acquisition programs of the suite's units; texts as the units have always named them.
constexpr ProgramRow kPrograms[] = {
    {1, "adult panoramic"}, {2, "child panoramic"}, {3, "adult panoramic - big jaw"},
    {4, "adult panoramic - without TMJ"}, {6, "lateral TMJ"}, {7, "two lateral TMJ combination"},
    {8, "PA TMJ"}, {9, "two TMJ combination + PA"}, {10, "sinus"},
    {20, "adult panoramic"}, {21, "adult panoramic - 2"}, {22, "adult panoramic - 3"},
    {23, "child panoramic"}, {24, "child panoramic - 2"}, {25, "child panoramic - 3"}, {26, "sinus"},
    {27, "lateral TMJ - 1"}, {28, "PA TMJ"}, {29, "ight cut"}, {30, "left cut"}, {33, "lateral TMJ - 2"},
    {34, "two TMJ combination"},
    {40, "adult panoramic"}, {41, "TMJ"},
    {50, "adult panoramic"}, {51, "child panoramic"}, {52, "TMJ"},
    {60, "adult panoramic"},
    {70, "adult panoramic"}, {71, "child panoramic"}, {72, "TMJ"},
    {80, "panoramic - zones 1+2+3+4+5"}, {81, "panoramic - zones 2+3+4"}, {82, "panoramic - zone 1"},
    {83, "panoramic - zone 2"}, {84, "panoramic - zone 3"}, {85, "panoramic - zone 4"}, {86, "panoramic - zone 5"},
    {87, "panoramic - zones 1+2"}, {88, "panoramic - zones 1+3"}, {89, "panoramic - zones 1+4"},
    {90, "panoramic - zones 1+5"}, {91, "panoramic - zones 2+3"}, {92, "panoramic - zones 2+4"},
    {93, "panoramic - zones 2+5"}, {94, "panoramic - zones 3+4"}, {95, "panoramic - zones 3+5"},
    {96, "panoramic - zones 4+5"}, {97, "panoramic - zones 1+2+3"}, {98, "panoramic - zones 1+2+4"},
    {99, "panoramic - zones 1+2+5"}, {100, "panoramic - zones 1+3+4"}, {101, "panoramic - zones 1+3+5"},
    {102, "panoramic - zones 1+4+5"}, {103, "panoramic - zones 2+4+5"}, {104, "panoramic - zones 2+3+5"},
    {105, "panoramic - zones 3+4+5"}, {106, "panoramic - zones 1+2+3+4"}, {107, "panoramic - zones 1+3+4+5"},
    {108, "panoramic - zones 1+2+4+5"}, {109, "panoramic - zones 1+2+3+5"}, {110, "panoramic - zones 2+3+4+5"},
    {111, "TMJ"}, {112, "combined TMJ"}, {113, "sinus"},
    {120, "panoramic"}, {121, "lateral TMJ"}, {122, "PA TMJ"}, {123, "sinus"}, {124, "Tomo 4 zones"},
    {125, "combined TMJ"},
    {130, "panoramic"}, {131, "TMJ - 1rst part"}, {132, "TMJ - 2nd part"},
    {140, "adult panoramic"}, {141, "child panoramic"}, {142, "TMJ"},
    {180, "standard panoramic"}, {181, "panoramic - right section"}, {182, "panoramic - incisive section"},
    {183, "panoramic - incisive right section"}, {184, "panoramic - left section"},
    {185, "panoramic - right and left sections"}, {186, "panoramic - incisive left section"},
    {187, "lateral TMJ 2 views"}, {188, "lateral TMJ 4 views"}, {189, "sinus"},
    {192, "AP"}, {193, "PA"}, {194, "Lateral"}, {195, "Oblique"}, {196, "Submento-Vertex"}, {197, "Carpus"},
    {200, "TUV Certification"}, {201, "TUV Certification"}, {202, "TUV Certification"}, {203, "TUV Certification"},
    {210, "QA"}, {211, "standard adult panoramic"}, {212, "child panoramic"}, {213, "ortho zone or large cut plane"},
    {214, "orthogonal"}, {215, "sinus"}, {216, "Lateral"}, {217, "LA/PA/Oblique/Carpus"}, {218, "PA TMJ 2 Views"},
    {219, "PA TMJ 2 Views"},
    {254, "TMJ"}, {255, "panoramic"},
    {300, "standard adult panoramic"}, {301, "child panoramic"}, {302, "ortho zone"}, {303, "orthogonal"},
    {304, "large cut plane"}, {305, "lateral TMJ"}, {306, "PA TMJ or TMJx4"}, {307, "sinus"}, {308, "Lateral"},
    {309, "LA/PA/Oblique/Carpus"},
};

// Built on first use, once even when threads ask together; a number listed twice keeps its first text.
const std::map<int32_t, std::string>& Programs() {
    // Filling the map inside a lambda lets it be const afterwards: later callers can only read it,
    // so they share the reference without a lock.
    static const std::map<int32_t, std::string> programs = [] {
        std::map<int32_t, std::string> map;
        for (const ProgramRow& row : kPrograms) {
            // emplace leaves an existing key alone; an assignment through operator[] would let the
            // last text win instead.
            map.emplace(row.number, row.description);
        }
        return map;
    }();
    return programs;
}

// The first acquisition of an X-ray 3D craniofacial image; null for other rows or without one.
template <typename Row> LikeRow<Row, XRay3DCraniofacialAcquisitionDataType>* FirstAcquisition(Row& row) {
    if (row.GetRowType() != T::XRay3DCraniofacialImage) {
        return nullptr;
    }
    auto& acquisitions = RowAs<XRay3DCraniofacialImageDataRow>(row).m_XRay3DAcquisitionSequence;
    // A const row cannot gain an item, so item 0 is looked for first and null returned when it is
    // absent. The mutable branch takes [0] without that test, so for this row type it never
    // answers null, and ReadExposure relies on that when it dereferences the result.
    if constexpr (std::is_const_v<Row>) {
        return acquisitions.Contains(0) ? &acquisitions.GetValue(0) : nullptr;
    } else {
        return &acquisitions[0];
    }
}

// Widens a whole exposure time to a real one. Null stays null instead of turning into 0, so
// WriteField leaves the element out rather than state an exposure of 0 ms.
NumberDataType<double> Real(const NumberDataType<int>& value) {
    NumberDataType<double> real;
    if (!value.IsNull()) {
        real.SetValue(value.GetValue());
    }
    return real;
}

// Finds the place that keeps the spacing: the row itself for CR, otherwise the instance's
// equipment if that is DX equipment. Null means there is no such place. A non-null result can
// still point to a null value, so the caller tests for both. The pointer is borrowed from the row
// or the equipment.
const PixelSpacingDataType* ImagerPixelSpacing(const ImageDataRow& row) {
    if (row.GetRowType() == T::CrImage) {
        return &RowAs<CrImageDataRow>(row).m_ImagerPixelSpacing;
    }
    // The call is given a non-const pointer, hence the cast; its result is held as const and only
    // read here.
    const EquipmentDataRow* equipment = GetInstanceEquipment(const_cast<ImageDataRow*>(&row));
    if (equipment != nullptr && equipment->GetRowType() == T::DxEquipment) {
        return &static_cast<const DxEquipmentDataRow*>(equipment)->m_ImagerPixelSpacing;
    }
    return nullptr;
}

// Picks the date to write: acquisition first, then content, and the secondary capture time only
// for an SC image that has neither. With none set the result is a null value, which WriteField
// skips. The reader stores whichever was written in m_AcquisitionDateTime, so a content date comes
// back as an acquisition date. The reference points into the row and must not outlive it.
const DateTimeDataType& ImageDate(const ImageDataRow& row) {
    if (!row.m_AcquisitionDateTime.IsNull()) {
        return row.m_AcquisitionDateTime;
    }
    if (row.m_ContentDateTime.IsNull() && row.GetRowType() == T::ScImage) {
        return RowAs<ScImageDataRow>(row).m_DateTimeOfSecondaryCapture;
    }
    return row.m_ContentDateTime;
}

// The exposure of an image, whatever class keeps it, in the units that the meanings in
// WriteExposure state: microamperes, milliseconds and dGy*cm*cm. A field left null gets no
// element.
struct Exposure {
    NumberDataType<double> kvp;
    NumberDataType<double> tubeCurrent;
    NumberDataType<double> exposureTime;
    NumberDataType<double> areaDoseProduct;
};

Exposure ExposureOf(const ImageDataRow& row) {
    Exposure exposure;
    switch (row.GetRowType()) {
    case T::DxImage:
    case T::IoImage: {
        const auto& dx = RowAs<DxImageDataRow>(row);
        // The empty braces leave the dose null; it is settled after the switch, for all row types
        // alike.
        exposure = {dx.m_KVP, dx.m_XRayTubeCurrentInuA, dx.m_ExposureTimeInMs, {}};
        break;
    }
    case T::CtImage: {
        const auto& ct = RowAs<CtImageDataRow>(row);
        exposure = {ct.m_KVP, ct.m_XRayTubeCurrentInuA, Real(ct.m_ExposureTime), {}};
        break;
    }
    case T::CrImage: {
        const auto& cr = RowAs<CrImageDataRow>(row);
        exposure = {cr.m_KVP, cr.m_XRayTubeCurrentInuA, Real(cr.m_ExposureTime), {}};
        break;
    }
    default:
        // For row types other than the 3D craniofacial one this pointer is null, and the three
        // values stay null.
        if (const XRay3DCraniofacialAcquisitionDataType* first = FirstAcquisition(row)) {
            exposure.kvp = first->m_KVP;
            // The item keeps milliamperes, the document microamperes: 5 mA goes out as 5000.
            // Without the null test a missing current would be written as a number.
            if (!first->m_XRayTubeCurrentInMA.IsNull()) {
                exposure.tubeCurrent.SetValue(first->m_XRayTubeCurrentInMA.GetValue() * 1000.0);
            }
            exposure.exposureTime = first->m_ExposureTimeInMs;
        }
        break;
    }
    // The dose found by GetAreaDoseProduct goes first. If it finds none, or answers true with a
    // null value, the field is cleared of whatever the call left, and DX and IO images fall back
    // on the dose kept in their own row. For other types it stays null.
    if (!GetAreaDoseProduct(&row, exposure.areaDoseProduct) || exposure.areaDoseProduct.IsNull()) {
        exposure.areaDoseProduct.SetNull();
        if (row.GetRowType() == T::DxImage || row.GetRowType() == T::IoImage) {
            exposure.areaDoseProduct = RowAs<DxImageDataRow>(row).m_ImageAndFluoroscopyAreaDoseProduct;
        }
    }
    return exposure;
}

// Points to the field that keeps the program number, or gives null for a row class without one.
// Being a template on Row, it serves the writer with a const field and the reader with a mutable
// one, so both sides cover the same row types.
template <typename Row> LikeRow<Row, NumberDataType<int>>* ProgramNumberOf(Row& row) {
    switch (row.GetRowType()) {
    case T::DxImage:
    case T::IoImage:
        return &RowAs<DxImageDataRow>(row).m_AcquisitionProgramNumber;
    case T::CtImage:
        return &RowAs<CtImageDataRow>(row).m_AcquisitionProgramNumber;
    default:
        return nullptr;
    }
}

// IO images are handled through DxImageDataRow as well, so this test has to hold before a cast to
// that class.
bool IsDx(const ImageDataRow& row) {
    return row.GetRowType() == T::DxImage || row.GetRowType() == T::IoImage;
}

bool WriteRepresentativeFrame(const ImageDataRow& row, IXmlElement& element) {
    if (row.GetRowType() != T::XRay3DCraniofacialImage) {
        return true;
    }
    const auto& representative = RowAs<XRay3DCraniofacialImageDataRow>(row).m_RepresentativeFrameNumber;
    const int frames = row.m_NumberOfFrames.GetValue();
    const int number = representative.GetValue();
    // An image of one frame, or a number outside 1 to the frame count, gets no element. That is no
    // failure, hence true: with frame 11 of 10 the index is left out and the rest of the image is
    // still written.
    if (frames <= 1 || representative.IsNull() || number < 1 || number > frames) {
        return true;
    }
    // Frame numbers count from 1, the index in the document from 0: frame 3 of 10 is written as 2.
    return WriteXmlValueElement(E::Number, K::ImageRepresentativeFrameIndex, IntToString(number - 1), element);
}

// The meanings name units, so they hold only as long as ExposureOf converts to those units. The
// order of the calls is the order of the elements, with the two values that only DX and IO images
// have placed among the common ones. The first failed write ends the chain.
bool WriteExposure(const ImageDataRow& row, IXmlElement& element) {
    const Exposure exposure = ExposureOf(row);
    if (!WriteField(K::ImageKVP, exposure.kvp, element, "Peak kilo voltage output of the x-ray generator used") ||
        !WriteField(K::ImageXRayTubeCurrent, exposure.tubeCurrent, element, "X-Ray Tube Current in microamperes (uA)") ||
        !WriteField(K::ImageExposureTime, exposure.exposureTime, element, "Time of X-Ray exposure in milliseconds (ms)")) {
        return false;
    }
    if (IsDx(row) && !WriteField(K::ImageRelativeXRayExposure, RowAs<DxImageDataRow>(row).m_RelativeXRayExposure,
                                 element, "Indication of the applied dose, in manufacturer specific units")) {
        return false;
    }
    if (!WriteField(K::ImageAreaDoseProduct, exposure.areaDoseProduct, element,
                    "X-Ray dose in decigray times square centimeters (dGy*cm*cm)")) {
        return false;
    }
    // Other row types finish with true here, before the cast is reached.
    return !IsDx(row) || WriteField(K::ImageDoseWidthProduct, RowAs<DxImageDataRow>(row).m_DoseWidthProduct, element,
                                    "X-Ray dose in milligray times millimeters (mGy*mm)");
}

bool WriteFlagsAndType(const ImageDataRow& row, IXmlElement& element) {
    // The description goes along as the element's meaning: program 10 gets "sinus", while 5, which
    // the table does not list, gets "(n/a)". A row class without a program number skips the block.
    if (const NumberDataType<int>* program = ProgramNumberOf(row);
        program != nullptr &&
        !WriteField(K::ImageProgramNumber, *program, element, GetProgramDescription(program->GetValue(), "(n/a)"))) {
        return false;
    }
    // Derived from whether the row has a draw data buffer, and written for every image, also when
    // the answer is no. ReadImageValue has no case for this key, so reading it does not change the
    // buffer.
    const std::string annotations =
        ToLower(BooleanRepresentation::ToCode(!row.m_DrawDataBuffer.IsNull(), BooleanRepresentation::YesNo));
    if (!WriteXmlValueElement(E::Boolean, K::ImageHasAnnotations, annotations, element)) {
        return false;
    }
    if (row.GetRowType() == T::CrImage) {
        const auto& cr = RowAs<CrImageDataRow>(row);
        // The holder type goes out as stored, not converted.
        if ((!cr.m_HolderType.IsNull() &&
             !WriteXmlValueElement(E::String, K::ImageHolderType, cr.m_HolderType.ToString(), element, "Holder Type")) ||
            !WriteField(K::ImageHolderPosition, cr.m_HolderPosition, element, "Holder Position")) {
            return false;
        }
    }
    return row.m_ImageType.IsNull() ||
           WriteXmlValueElement(E::String, K::ImageDicomType, row.m_ImageType.ToString("\\"), element);
}

// The nearest integer, held to the range of int (0 for a text that is not a number).
int WholeNumber(double value) {
    // NaN compares false with everything, so it would pass both range tests below and reach the
    // cast.
    if (std::isnan(value)) {
        return 0;
    }
    // std::round takes halves away from zero: 12.5 becomes 13 and -12.5 becomes -13. The limits
    // are tested on the double because casting a value outside the range of int is undefined;
    // 3000000000 gives 2147483647.
    const double rounded = std::round(value);
    if (rounded <= std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return rounded >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(rounded);
}

// CT and CR images keep a whole exposure time. The written dose of a CT image may be the total of
// its series: it is not read back as the image's own.
template <typename Row> void ReadWholeTimeExposure(int32_t key, const NumberDataType<double>& value, Row& image) {
    // One template serves both classes because their fields have the same names. Keys not named
    // here, the area dose among them, are dropped. A time of 12.6 ms is stored as 13.
    if (key == K::ImageKVP) {
        image.m_KVP = value;
    } else if (key == K::ImageXRayTubeCurrent) {
        image.m_XRayTubeCurrentInuA = value;
    } else if (key == K::ImageExposureTime) {
        image.m_ExposureTime.SetValue(WholeNumber(value.GetValue()));
    }
}

// Parses the child once as a real, then stores it where the row's class keeps that value. A key
// for which the class has no field is passed over without an error.
void ReadExposure(int32_t key, IXmlElement& child, ImageDataRow& row) {
    NumberDataType<double> value;
    ReadField(child, value);
    switch (row.GetRowType()) {
    case T::DxImage:
    case T::IoImage: {
        auto& dx = RowAs<DxImageDataRow>(row);
        // Pairs a key with the address of its field in this row, so that one loop can do the
        // storing. A further DX value needs a line here and its key among the exposure cases of
        // ReadImageValue, or it never gets this far.
        const std::pair<K, NumberDataType<double>*> fields[] = {
            {K::ImageKVP, &dx.m_KVP},
            {K::ImageXRayTubeCurrent, &dx.m_XRayTubeCurrentInuA},
            {K::ImageExposureTime, &dx.m_ExposureTimeInMs},
            {K::ImageAreaDoseProduct, &dx.m_ImageAndFluoroscopyAreaDoseProduct},
            {K::ImageDoseWidthProduct, &dx.m_DoseWidthProduct},
        };
        for (const auto& [fieldKey, field] : fields) {
            if (fieldKey == key) {
                *field = value;
            }
        }
        break;
    }
    case T::CtImage:
        ReadWholeTimeExposure(key, value, RowAs<CtImageDataRow>(row));
        break;
    case T::CrImage:
        ReadWholeTimeExposure(key, value, RowAs<CrImageDataRow>(row));
        break;
    case T::XRay3DCraniofacialImage: {
        // The pointer cannot be null: the case has settled the row type, and the row is not const.
        XRay3DCraniofacialAcquisitionDataType& first = *FirstAcquisition(row);
        if (key == K::ImageKVP) {
            first.m_KVP = value;
        } else if (key == K::ImageXRayTubeCurrent) {
            // The reverse of the conversion in ExposureOf: 5000 microamperes are stored as 5 mA.
            first.m_XRayTubeCurrentInMA.SetValue(value.GetValue() / 1000.0);
        } else if (key == K::ImageExposureTime) {
            first.m_ExposureTimeInMs = value;
        } else if (key == K::ImageAreaDoseProduct) {
            first.m_ImageAreaDoseProduct = value;
        }
        break;
    }
    default:
        break;
    }
}

// Stores one child in the field its key stands for. Keys that belong to certain row classes are
// ignored for the others, so an element written from one image type can be read into a row of
// another; what that row cannot keep is lost.
void ReadImageValue(int32_t key, IXmlElement& child, ImageDataRow& row) {
    ImagePixelDataType& pixel = row.m_ImagePixel;
    switch (key) {
    case K::ImageComments:
        ReadField(child, row.m_ImageComments);
        break;
    case K::ImageNumberOfFrames:
        ReadField(child, row.m_NumberOfFrames);
        break;
    case K::ImageSamplesPerPixel:
        ReadField(child, pixel.m_SamplesPerPixel);
        break;
    case K::ImageRows:
        ReadField(child, pixel.m_Rows);
        break;
    case K::ImageColumns:
        ReadField(child, pixel.m_Columns);
        break;
    case K::ImageBitsStored:
        ReadField(child, pixel.m_BitsStored);
        break;
    case K::ImageBitsAllocated:
        ReadField(child, pixel.m_BitsAllocated);
        break;
    case K::ImagePhotometricInterpretation:
        ReadField(child, pixel.m_PhotometricInterpretation);
        break;
    case K::ImagePatientOrientation:
        // The separator has to match the writer's: a bare backslash for orientation and image
        // type, but ValueListSeparator, which has spaces around it, for the pixel spacing.
        row.m_PatientOrientation.FromString(ReadValue(child), "\\");
        break;
    case K::ImageDicomType:
        row.m_ImageType.FromString(ReadValue(child), "\\");
        break;
    case K::ImageDate:
        ReadField(child, row.m_AcquisitionDateTime);
        break;
    case K::ImageImagerPixelSpacing:
        // Only a CR image keeps its own; the others' came from the equipment of their series.
        if (row.GetRowType() == T::CrImage) {
            RowAs<CrImageDataRow>(row).m_ImagerPixelSpacing.FromString(ReadValue(child), ValueListSeparator);
        }
        break;
    case K::ImageRepresentativeFrameIndex:
        if (row.GetRowType() == T::XRay3DCraniofacialImage) {
            // Read into a local first, so that a refused index leaves the row's frame number as it
            // was. Index 2 becomes frame 3; the largest int is refused because adding 1 would
            // overflow.
            NumberDataType<int> index;
            ReadField(child, index);
            // Frame numbers count from 1; an index with no frame number is no frame.
            if (index.GetValue() >= 0 && index.GetValue() < std::numeric_limits<int>::max()) {
                RowAs<XRay3DCraniofacialImageDataRow>(row).m_RepresentativeFrameNumber.SetValue(index.GetValue() + 1);
            }
        }
        break;
    // These five share one path because they are parsed as reals and their place depends on the
    // row type. The relative exposure below is read straight into its DX field instead.
    case K::ImageKVP:
    case K::ImageXRayTubeCurrent:
    case K::ImageExposureTime:
    case K::ImageAreaDoseProduct:
    case K::ImageDoseWidthProduct:
        ReadExposure(key, child, row);
        break;
    case K::ImageRelativeXRayExposure:
        if (IsDx(row)) {
            ReadField(child, RowAs<DxImageDataRow>(row).m_RelativeXRayExposure);
        }
        break;
    case K::ImageProgramNumber:
        if (NumberDataType<int>* program = ProgramNumberOf(row)) {
            ReadField(child, *program);
        }
        break;
    case K::ImageHolderType:
        if (row.GetRowType() == T::CrImage) {
            ReadField(child, RowAs<CrImageDataRow>(row).m_HolderType);
        }
        break;
    case K::ImageHolderPosition:
        if (row.GetRowType() == T::CrImage) {
            ReadField(child, RowAs<CrImageDataRow>(row).m_HolderPosition);
        }
        break;
    default:
        // A key without a case above is offered to the anatomy reader, so a new image key needs
        // its own case to be stored by this function.
        ReadAnatomyFromXml(key, child, row);
        break;
    }
}
} // namespace

// Gives a copy of the text, so the caller may keep or change it without touching the shared table.
std::string GetProgramDescription(int32_t programNumber, const std::string& defaultText) {
    const auto& programs = Programs();
    const auto found = programs.find(programNumber);
    return found != programs.end() ? found->second : defaultText;
}

// The element is linked to the instance before its fields are written, so a false answer can leave
// a partly filled "image" element in the tree. A caller that must not keep it has to discard the
// document or remove the element.
bool WriteImageToXml(const ImageDataRow& row, IXmlElement& instanceElement) {
    IXmlElement* element = AddRowElement(instanceElement, E::Image);
    if (element == nullptr) {
        return false;
    }
    const ImagePixelDataType& pixel = row.m_ImagePixel;
    // The description passed with this value is worked out before WriteField can test for null, so
    // ToDescription also runs for a null value.
    const auto& photometric = pixel.m_PhotometricInterpretation;
    if (!WriteField(K::ImageComments, row.m_ImageComments, *element) ||
        !WriteField(K::ImageColumns, pixel.m_Columns, *element) || !WriteField(K::ImageRows, pixel.m_Rows, *element) ||
        !WriteField(K::ImageBitsStored, pixel.m_BitsStored, *element) ||
        !WriteField(K::ImageBitsAllocated, pixel.m_BitsAllocated, *element) ||
        !WriteField(K::ImageSamplesPerPixel, pixel.m_SamplesPerPixel, *element) ||
        !WriteField(K::ImagePhotometricInterpretation, photometric, *element,
                    PhotometricInterpretation::ToDescription(photometric.GetValue()))) {
        return false;
    }
    const PixelSpacingDataType* spacing = ImagerPixelSpacing(row);
    // WriteXmlValueElement is called directly here, without the null test that WriteField makes,
    // so the test stands in front of it. The same holds for the patient orientation below.
    if (spacing != nullptr && !spacing->IsNull() &&
        !WriteXmlValueElement(E::String, K::ImageImagerPixelSpacing, spacing->ToString(ValueListSeparator), *element)) {
        return false;
    }
    if (!WriteField(K::ImageNumberOfFrames, row.m_NumberOfFrames, *element) || !WriteRepresentativeFrame(row, *element)) {
        return false;
    }
    if (!row.m_PatientOrientation.IsNull() &&
        !WriteXmlValueElement(E::String, K::ImagePatientOrientation, row.m_PatientOrientation.ToString("\\"), *element)) {
        return false;
    }
    if (!WriteField(K::ImageDate, ImageDate(row), *element) || !WriteAnatomyToXml(row, *element)) {
        return false;
    }
    // Null means that the row keeps no teeth. An empty set writes no element either, so a reader
    // cannot tell the two apart.
    const TeethDataType* teeth = TeethOf(row);
    if (teeth != nullptr && teeth->Count() > 0 && !WriteXmlTeethElement(E::Teeth, K::Unknown, *teeth, *element)) {
        return false;
    }
    return WriteExposure(row, *element) && WriteFlagsAndType(row, *element);
}

// Adds to the row as it stands: nothing is cleared first, so a field without a child in the
// element keeps its earlier value.
bool ReadImageFromXml(IXmlElement& element, ImageDataRow& row) {
    return ForEachKeyedChild(element, E::Image, [&row](int32_t key, IXmlElement& child) {
        // The teeth element is recognised by its name because it is written with the key Unknown.
        // For a row that keeps no teeth it is skipped, and it does not reach ReadImageValue.
        if (child.GetName() == GetXmlElementName(E::Teeth)) {
            if (TeethDataType* teeth = TeethOf(row)) {
                ReadXmlTeethElement(child, *teeth);
            }
        } else {
            ReadImageValue(key, child, row);
        }
        // A false answer would stop the walk and leave the later children unread, so values that
        // were passed over count as read.
        return true;
    });
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
