/*
 * Holds the key and display text of each image class, family and subfamily, and derives the family
 * and subfamily from a class code. A row's position in its table is its code, so the tables, the
 * ImageClass constants and the numbers written in the group tests must change together. The group
 * tests are the building blocks: GetImageFamily and GetImageSubfamily ask them first and use code
 * ranges only for what is left. Everything here is constant data or a pure function, so no call
 * order matters.
 */
#include "DataSources/ImageClassification.h"

#include "DataTypes/RowCodeTable.h"

namespace VeloCore {

namespace {

using Orvane::DataModule::CodeRow;
using Orvane::DataModule::RowCodeTable;

// Codes 2 to 7, 12 to 26, 31 to 33, 49 and 51 to 56 are the maker's own devices.
constexpr CodeRow kClassRows[] = {
    {"UNKNOWN", "Unknown"},
    {"UNKNOWN_DX", "Unknown DX"},
    {"CEPH_G1", "Ceph generation 1"},
    {"CEPH_G2", "Ceph generation 2"},
    {"CEPH_G3", "Ceph generation 3"},
    {"PANO_G1", "Pano generation 1"},
    {"PANO_G2", "Pano generation 2"},
    {"PANO_G3", "Pano generation 3"},
    {"DX_CEPH", "DX_CEPH"},
    {"DX_PANO", "DX_PANO"},
    {"KNOWN_DX", "DX"},
    {"UNKNOWN_IO", "Unknown IO"},
    {"SENSA_1", "Sensa 1"},
    {"SENSA_2", "Sensa 2"},
    {"SENSA_2_PLUS", "Sensa 2 Plus"},
    {"SENSA_HD", "Sensa HD"},
    {"SENSA_3_S0", "Sensa 3 size 0"},
    {"SENSA_3_S1", "Sensa 3 size 1"},
    {"SENSA_3_S2", "Sensa 3 size 2"},
    {"SENSA_3_S3", "Sensa 3 size 3"},
    {"SENSA_3W_S0", "Sensa 3 wireless size 0"},
    {"SENSA_3W_S1", "Sensa 3 wireless size 1"},
    {"SENSA_3W_S2", "Sensa 3 wireless size 2"},
    {"SENSA_3W_S3", "Sensa 3 wireless size 3"},
    {"SENSA_OEM", "Sensa OEM"},
    {"SENSA_4_S1", "Sensa 4 size 1"},
    {"SENSA_4_S2", "Sensa 4 size 2"},
    {"KNOWN_IO", "IO"},
    {"UNKNOWN_VL", "Unknown VL"},
    {"VL_IO", "VL_IO"},
    {"VL_EO", "VL_EO"},
    {"VCAM", "Vantel camera"},
    {"VCAM_IO", "Vantel camera IO"},
    {"VCAM_EO", "Vantel camera EO"},
    {"KNOWN_VL", "VL"},
    {"UNKNOWN_SC", "Unknown SC"},
    {"SC_IO", "SC_IO"},
    {"SC_EO", "SC_EO"},
    {"KNOWN_SC", "SC"},
    {"UNKNOWN_CR", "Unknown CR"},
    {"CRIO", "CRIO"},
    {"CRPANO", "CRPano"},
    {"CRCEPH", "CRCeph"},
    {"KNOWN_CR", "CR"},
    {"UNKNOWN_CT", "Unknown CT"},
    {"CT_3D", "CT 3D"},
    {"KNOWN_CT", "CT"},
    {"UNKNOWN_CRANIO", "Unknown Craniofacial"},
    {"CRANIOFACIAL", "CRANIOFACIAL"},
    {"PANO_G4", "Pano generation 4"},
    {"CRIOV2", "CRIO"},
    {"PANO_G5", "Pano generation 5"},
    {"PANO_3D", "Pano 3D"},
    {"PANO_G6", "Pano generation 6"},
    {"SENSA_5_S1", "Sensa 5 size 1"},
    {"PANO_G7", "Pano generation 7"},
    {"SENSA_5_S2", "Sensa 5 size 2"},
};
// Codes count from 0 in row order, so a new class belongs at the end; a row put in the middle
// would shift the codes after it. Display texts are not unique, as codes 40 and 50 both read
// "CRIO", so only the key tells such classes apart.
constexpr auto kClasses = RowCodeTable(kClassRows);
// This catches a missing or extra row, but not two rows that changed places.
static_assert(kClasses.IsListed(LastImageClassificationCode) && !kClasses.IsListed(LastImageClassificationCode + 1),
              "one row per classification code");

constexpr CodeRow kFamilyRows[] = {
    {"Unknown", "Unknown"},
    {"INTRAORAL", "Intra-oral family"},
    {"EXTRAORAL", "Extra-oral family"},
    {"OTHER", "Other family"},
};
// Numbering starts at -1, which puts "Unknown" at ImageFamily::None and "INTRAORAL" at 0.
constexpr auto kFamilies = RowCodeTable(kFamilyRows).First(-1);

constexpr CodeRow kSubfamilyRows[] = {
    {"Unknown", "Unknown"},
    {"CEPH", "Cephalometric subfamily"},
    {"PANO", "Panoramic subfamily"},
    {"SENSA", "Sensa subfamily"},
    {"CRCEPH", "Computed radiography for cephalometric subfamily"},
    {"CRPANO", "Computed radiography for panoramic subfamily"},
    {"CRIO", "Computed radiography for intra-oral subfamily"},
    {"VCAM", "Vantel camera subfamily"},
    {"CT_3D", "Computed tomography for 3D subfamily"},
    {"DX", "Digital X-ray subfamily"},
    {"IO", "Intra-oral subfamily"},
    {"VL", "Visible light subfamily"},
    {"SC", "Secondary capture subfamily"},
    {"CR", "Computed radiography subfamily"},
    {"CT", "Computed tomography subfamily"},
};
// Numbered from -1 as well, so "CEPH" is 0 and "CT" is 13; the bare numbers returned by
// GetImageSubfamily are positions in this table.
constexpr auto kSubfamilies = RowCodeTable(kSubfamilyRows).First(-1);

// Outside its table a value reads as the table's first row.
template <typename Table> const CodeRow& RowOf(const Table& table, int value, int fallback) {
    const CodeRow* row = table.Find(value);
    // The fallback itself must be a listed value, since its row is dereferenced without a check.
    return row != nullptr ? *row : *table.Find(fallback);
}

// Both ends are included.
bool InRange(int code, int first, int last) { return code >= first && code <= last; }

} // namespace

const char* ImageClassificationKey(int code) { return RowOf(kClasses, code, ImageClass::Unknown).code; }
const char* ImageClassificationText(int code) { return RowOf(kClasses, code, ImageClass::Unknown).name; }
const char* ImageFamilyKey(int family) { return RowOf(kFamilies, family, ImageFamily::None).code; }
const char* ImageFamilyText(int family) { return RowOf(kFamilies, family, ImageFamily::None).name; }
const char* ImageSubfamilyKey(int subfamily) { return RowOf(kSubfamilies, subfamily, -1).code; }
const char* ImageSubfamilyText(int subfamily) { return RowOf(kSubfamilies, subfamily, -1).name; }

bool IsSensorClass(int code) {
    return InRange(code, 12, 23) || code == 25 || code == 26 || code == 54 || code == 56;
}

bool IsCephalometricClass(int code) { return InRange(code, 2, 4); }

bool IsPanoramicClass(int code) {
    // Above 48 the panoramic codes are mixed with others, so they are named one by one: 50 is a
    // plate scanner, 54 and 56 are sensors. Code 52, the panoramic unit with a 3D option, counts
    // here and not in IsCtClass.
    return InRange(code, 5, 7) || code == 49 || code == 51 || code == 52 || code == 53 || code == 55;
}

bool IsCameraClass(int code) { return InRange(code, 31, 33); }

bool IsCtClass(int code) { return code == ImageClass::Ct3D || code == ImageClass::Craniofacial; }

bool IsExtraOralXRayClass(int code) {
    return IsPanoramicClass(code) || IsCephalometricClass(code) || code == ImageClass::DxCeph ||
           code == ImageClass::DxPano || code == ImageClass::CrPano || code == ImageClass::CrCeph;
}

bool IsIntraOralXRayClass(int code) {
    return IsSensorClass(code) || code == ImageClass::CrIntraOral || code == ImageClass::CrIntraOralV2;
}

bool IsUnknownClass(int code) {
    switch (code) {
    case ImageClass::Unknown:
    case ImageClass::UnknownDx:
    case ImageClass::UnknownIo:
    case ImageClass::UnknownVl:
    case ImageClass::UnknownSc:
    case ImageClass::UnknownCr:
    case ImageClass::UnknownCt:
    case ImageClass::UnknownCraniofacial:
        return true;
    default:
        // Known codes inside the table end here with false; -1 or 57 gives true.
        return !InRange(code, FirstImageClassificationCode, LastImageClassificationCode);
    }
}

int GetImageFamily(int code) {
    // The device groups are tested before the ranges below, because their codes are scattered: 54
    // is intra-oral and 55 extra-oral.
    if (IsSensorClass(code) || code == ImageClass::UnknownIo || code == ImageClass::KnownIo ||
        code == ImageClass::CrIntraOral || code == ImageClass::CrIntraOralV2) {
        return ImageFamily::IntraOral;
    }
    if (IsExtraOralXRayClass(code) || code == ImageClass::UnknownDx || code == ImageClass::KnownDx) {
        return ImageFamily::ExtraOral;
    }
    // Both ranges include their ends, so they cover 28 to 39 and 43 to 48. Codes 40 to 42 are left
    // out because the tests above have already placed them as intra-oral or extra-oral.
    if (InRange(code, ImageClass::UnknownVl, ImageClass::UnknownCr) ||
        InRange(code, ImageClass::KnownCr, ImageClass::Craniofacial)) {
        return ImageFamily::Other;
    }
    return ImageFamily::None;
}

// Specific groups come first and the broad ranges catch the rest. The order matters because a
// group's codes also lie inside a range: 12 is a sensor and returns 2, though 11 to 27 would give
// 9, while 27 does reach that range and returns 9. Likewise 45 returns 7 and 46 returns 13. The
// ranges share no code with one another; their overlap is with the groups tested above them.
int GetImageSubfamily(int code) {
    if (IsCephalometricClass(code))
        return 0;
    if (IsPanoramicClass(code))
        return 1;
    if (IsSensorClass(code))
        return 2;
    if (code == ImageClass::CrCeph)
        return 3;
    if (code == ImageClass::CrPano)
        return 4;
    if (code == ImageClass::CrIntraOral || code == ImageClass::CrIntraOralV2)
        return 5;
    if (IsCameraClass(code))
        return 6;
    if (IsCtClass(code))
        return 7;
    // The ranges overlap on purpose: the first one holding the code wins.
    constexpr int kRanges[][3] = {{1, 10, 8}, {11, 27, 9}, {28, 34, 10}, {35, 38, 11}, {39, 43, 12}, {44, 46, 13}};
    for (const auto& range : kRanges) {
        if (InRange(code, range[0], range[1]))
            return range[2];
    }
    // Reached by 0, by 47 and by codes outside the table.
    return -1;
}

} // namespace VeloCore
