/*
 * Works out the attribute values, icon sizes and file names of a derived volume from a request and
 * the kind of image written. The functions keep no state between calls, so they can run in any
 * order; they read their arguments and fixed tables and touch no data set or file. Numeric codes
 * from the request go through switches and tables, and a code without a match falls to a neutral
 * answer such as 0, an empty text or a default term, not to an error.
 */
#include "VolumeLoading/DerivedVolumeRules.h"

#include "DataTypes/AnatomicModifier.h"
#include "DataTypes/AnatomicRegion.h"
#include "DataTypes/BodyPart.h"
#include "DataSet/SoftwareVersionEntry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <limits>

namespace VeloCore::Dicom::DerivedVolumeRules {

namespace {

const char* FifthValue(int sliceKind) {
    // The order is the numbering of the request's slice kind, so an entry can't be moved without
    // changing what existing requests mean. The bound of 10 below follows the table's eleven
    // entries and has to change with them.
    static const char* const values[] = {"AXIAL",           "CORONAL", "SAGITTAL", "CURVED",   "TRANSVERSAL",
                                         "ANTEROPOSTERIOR", "LATERAL", "OBLIQUE1", "OBLIQUE2", "OBLIQUE3",
                                         "IMPLANT"};
    if (sliceKind < 0 || sliceKind > 10)
        return nullptr;
    return values[sliceKind];
}

// The axis letter of a direction: snapped to its largest component, ties going to z, then y.
std::string AxisLetter(const double v[3]) {
    // The margin makes components that differ by rounding alone count as a tie. A 45 degree
    // direction (0.7071, 0.7071, 0) takes y over z, then x fails to beat y, so the letter is P.
    const double eps = std::numeric_limits<double>::epsilon();
    const double a[3] = {std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2])};
    int axis = 2;
    if (a[1] > a[2] + eps)
        axis = 1;
    if (a[0] > a[axis] + eps)
        axis = 0;
    static const char* const positive[] = {"L", "P", "H"};
    static const char* const negative[] = {"R", "A", "F"};
    // The callers' unit vectors have a largest component of at least about 0.577, so the sign is
    // never taken from a zero.
    return v[axis] > 0 ? positive[axis] : negative[axis];
}

} // namespace

std::vector<std::string> ImageTypeValues(const DerivedVolumeRequest& request, ImageKind kind) {
    std::vector<std::string> values;
    // Keeping the source's SOP class ignores the localizer, angular and slice settings: the values
    // depend on the image kind alone, and a kind other than X-ray 3D or CT stops at two.
    if (request.sopClassChoice == 2) {
        values = {"DERIVED", "PRIMARY"};
        if (kind == ImageKind::XRay3D)
            values.push_back("VOLUME");
        else if (kind == ImageKind::Ct)
            values.push_back("AXIAL");
        else
            return values;
        values.push_back("RESAMPLED");
        return values;
    }
    // The first match wins: a localizer that is also angular is written as LOCALIZER.
    std::string chosen = "PARALLEL";
    if (request.localizer)
        chosen = "LOCALIZER";
    else if (request.angular)
        chosen = "ANGULAR";
    else if (request.derivationKind == 2)
        chosen = "CURVED";
    // The empty third value of a secondary capture holds its place, so that the chosen term stays
    // fourth. An angular one with slice kind 3 gives DERIVED, SECONDARY, empty, ANGULAR, CURVED.
    if (kind == ImageKind::XRay3D)
        values = {"DERIVED", "PRIMARY", chosen, "RESAMPLED"};
    else if (kind == ImageKind::SecondaryCapture)
        values = {"DERIVED", "SECONDARY", "", chosen};
    else
        return {"DERIVED"};
    // A slice kind outside the table leaves four values instead of adding an empty fifth.
    if (const char* fifth = FifthValue(request.sliceKind))
        values.push_back(fifth);
    return values;
}

bool PatientOrientationFromCosines(const double row[3], const double column[3], std::string& rowLetter,
                                   std::string& columnLetter) {
    const double rowLength = std::sqrt(row[0] * row[0] + row[1] * row[1] + row[2] * row[2]);
    const double columnLength =
        std::sqrt(column[0] * column[0] + column[1] * column[1] + column[2] * column[2]);
    // Tested before the divisions below, which a zero length would turn into NaN.
    if (rowLength == 0.0 || columnLength == 0.0)
        return false;
    double r[3], c[3];
    for (int k = 0; k < 3; ++k) {
        r[k] = row[k] / rowLength;
        c[k] = column[k] / columnLength;
    }
    // The lengths are already divided out, so the limit applies to the cosine of the angle and
    // does not depend on how long the given vectors are.
    if (std::fabs(r[0] * c[0] + r[1] * c[1] + r[2] * c[2]) >= 1e-10)
        return false;
    rowLetter = AxisLetter(r);
    columnLetter = AxisLetter(c);
    return true;
}

void IconSize(int width, int height, int& iconWidth, int& iconHeight) {
    const int longer = width > height ? width : height;
    // Also keeps a zero divisor from ScaleRounded.
    if (longer <= 0) {
        iconWidth = iconHeight = 0;
        return;
    }
    // The longer side is set to 300 directly and the other scaled: 512 x 400 gives 300 x 234, from
    // 234.375 + 0.5 cut to an integer.
    iconWidth = width == longer ? 300 : ScaleRounded(width, 300, longer);
    iconHeight = height == longer ? 300 : ScaleRounded(height, 300, longer);
}

std::string PerFrameFileName(const std::string& path, int frame) {
    const std::string::size_type slash = path.find_last_of("/\\");
    const std::string::size_type dot = path.rfind('.');
    // A dot before the last separator belongs to a folder: "dir.a/snap" has no extension to number
    // in front of and gives an empty name.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    return path.substr(0, dot) + std::to_string(frame + 1) + path.substr(dot);
}

std::string SoftwareVersionValue(const std::string& name, const std::string& version, int day, int month,
                                 int year) {
    // One missing part drops the whole value, so no partial date is written. Day and month get no
    // leading zeros.
    if (day <= 0 || month <= 0 || year <= 0)
        return std::string();
    return Orvane::DataModule::SoftwareVersionValue(
        name, version, std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year));
}

VolumeCalculation VolumeCalculationFor(const DerivedVolumeRequest& request) {
    switch (request.derivationKind) {
    case 0:
        return {"VOLUME_RENDER", "SAMPLED"};
    case 1:
    case 2:
    case 3:
        // Row spacing and slice thickness are compared exactly. With sampling 1, 0.2 and 0.2 give
        // VOLUME, while 0.2 and 1.0 go on to SAMPLED.
        if (request.spacing[1] == request.spacing[2] || request.sampling == 0)
            return {"MPR", "VOLUME"};
        if (request.sampling == 1)
            return {"MPR", "SAMPLED"};
        // An X-ray 3D image must state its volumetric properties: a slice neither averaged nor
        // sampled is a plain volume.
        return {"MPR", "VOLUME"};
    case 4:
        return {"CURVED_MPR", "DISTORTED"};
    default:
        return {"MPR", "VOLUME"};
    }
}

RegionChoice RegionFor(int regionKind) {
    switch (regionKind) {
    case 1:
        return {Orvane::DataModule::AnatomicRegion::JawRegion, "JAW"};
    case 2:
    case 4:
        return {Orvane::DataModule::AnatomicRegion::Ear, "EAR"};
    case 3:
        return {Orvane::DataModule::AnatomicRegion::TemporomandibularJoint, "TMJ"};
    default:
        return {0, ""};
    }
}

int RegionOfBodyPart(const std::string& bodyPart) {
    namespace BodyPart = Orvane::DataModule::BodyPart;
    using Orvane::DataModule::AnatomicRegion;
    const BodyPart::Enum part = BodyPart::FromCode(bodyPart);
    if (!BodyPart::IsKnown(part))
        return 0;
    // The term's meaning names the mandible too.
    if (part == BodyPart::Jaw)
        return AnatomicRegion::JawRegion;
    const auto lower = [](std::string text) {
        // The unsigned char parameter matters: std::tolower is undefined for negative values,
        // which a plain char may hold.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    const std::string meaning = lower(BodyPart::GetEntry(part).description);
    // Starts at 1 because 0 is the answer for no region; the first region with the same meaning,
    // letter case aside, is taken.
    for (int32_t region = 1; region < AnatomicRegion::RowCount; ++region)
        if (lower(AnatomicRegion::ToCodeMeaning(static_cast<AnatomicRegion::Enum>(region))) == meaning)
            return region;
    return 0;
}

// Zero differs in meaning on the two sides: as input it is the axial kind, as result it means no
// modifier.
int ModifierFor(int modifierKind) {
    switch (modifierKind) {
    case 0:
        return Orvane::DataModule::AnatomicModifier::Axial;
    case 1:
        return Orvane::DataModule::AnatomicModifier::Coronal;
    case 2:
        return Orvane::DataModule::AnatomicModifier::Sagittal;
    default:
        return 0;
    }
}

std::string FrameLaterality(int requestValue, ImageKind kind, const std::string& sourceLaterality) {
    if (requestValue == 1)
        return "R";
    if (requestValue == 2)
        return "L";
    return kind == ImageKind::SecondaryCapture ? "U" : sourceLaterality;
}

bool SeriesCarriesLaterality(const std::string& bodyPart, bool sideStatedPerImage) {
    // The defined terms of paired structures.
    static const char* const paired[] = {
        "ADRENAL", "ANKLE",   "ARM",     "AXILLA",   "BREAST",  "BRONCHUS", "BUTTOCK",       "CALCANEUS",
        "CALF",    "CAROTID", "CHEEK",   "CLAVICLE", "CORNEA",  "EAR",      "ELBOW",         "EXTREMITY",
        "EYE",     "EYELID",  "FEMUR",   "FINGER",   "FOOT",    "HAND",     "HIP",           "HUMERUS",
        "IAC",     "KIDNEY",  "KNEE",    "LEG",      "LUNG",    "ORBIT",    "OVARY",         "PAROTID",
        "PATELLA", "RIB",     "SCAPULA", "SCLERA",   "SCROTUM", "SHOULDER", "SUBMANDIBULAR", "TESTIS",
        "THIGH",   "THUMB",   "TMJ",     "TOE",      "WRIST",   "ZYGOMA"};
    if (sideStatedPerImage)
        return false;
    // An unknown term can't rule out a paired structure, so the side is kept. "JAW" is known but
    // not in the table and gives false; "TMJ" gives true.
    if (bodyPart.empty() ||
        !Orvane::DataModule::BodyPart::IsKnown(Orvane::DataModule::BodyPart::FromCode(bodyPart)))
        return true;
    return std::find_if(std::begin(paired), std::end(paired),
                        [&](const char* code) { return bodyPart == code; }) != std::end(paired);
}

int ScanOrientation(int sourceKind, int sourceSubKind) {
    if (sourceKind == 6 && sourceSubKind == 5)
        return 1;
    if (sourceKind == 6 && sourceSubKind == 4)
        return 2;
    if (sourceKind == 7 && sourceSubKind == 5)
        return 3;
    if (sourceKind == 7 && sourceSubKind == 4)
        return 4;
    return 0;
}

// The comparison is strict, so a tolerance of 0 rejects even equal values.
bool IsWithinTolerance(double a, double b, double tolerance) {
    return std::fabs(b - a) < tolerance;
}

bool IsNearlyEqual(double a, double b) {
    // The epsilon is absolute, not scaled to the operands: between values of 1 and above only
    // exact equality passes.
    return std::fabs(b - a) < std::numeric_limits<double>::epsilon();
}

int ScaleRounded(int a, int b, int c) {
    // The product is formed in double, so a large a times b can't overflow an int.
    return static_cast<int>(static_cast<double>(a) * b / c + 0.5);
}

} // namespace VeloCore::Dicom::DerivedVolumeRules
