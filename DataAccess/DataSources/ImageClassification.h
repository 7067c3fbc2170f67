#pragma once

namespace VeloCore {

// The image classes: a code from 0 to 56 per class, with the key text stored in documents and the
// display text. A code outside 0 to 56 reads as code 0 ("UNKNOWN").
constexpr int FirstImageClassificationCode = 0;
constexpr int LastImageClassificationCode = 56;

// Codes of the generic rows that the classification rules and their callers name.
namespace ImageClass {
enum : int {
    Unknown = 0,
    UnknownDx = 1,
    DxCeph = 8,
    DxPano = 9,
    KnownDx = 10,
    UnknownIo = 11,
    KnownIo = 27,
    UnknownVl = 28,
    VlIntraOral = 29,
    VlExtraOral = 30,
    KnownVl = 34,
    UnknownSc = 35,
    ScIntraOral = 36,
    ScExtraOral = 37,
    KnownSc = 38,
    UnknownCr = 39,
    CrIntraOral = 40,
    CrPano = 41,
    CrCeph = 42,
    KnownCr = 43,
    UnknownCt = 44,
    Ct3D = 45,
    KnownCt = 46,
    UnknownCraniofacial = 47,
    Craniofacial = 48,
    CrIntraOralV2 = 50,
};
} // namespace ImageClass

// Families: 0 intra-oral, 1 extra-oral, 2 other, -1 none.
namespace ImageFamily {
enum : int { None = -1, IntraOral = 0, ExtraOral = 1, Other = 2 };
} // namespace ImageFamily

const char* ImageClassificationKey(int code);
const char* ImageClassificationText(int code);
// "Unknown" for any value that is not a family or subfamily.
const char* ImageFamilyKey(int family);
const char* ImageFamilyText(int family);
const char* ImageSubfamilyKey(int subfamily);
const char* ImageSubfamilyText(int subfamily);

// The family (-1 to 2) and the subfamily (-1 to 13) of a classification code.
int GetImageFamily(int code);
int GetImageSubfamily(int code);

// The code groups.
bool IsSensorClass(int code);
bool IsCephalometricClass(int code);
bool IsPanoramicClass(int code);
bool IsCameraClass(int code);
bool IsCtClass(int code);
// The panoramic and cephalometric codes, 8, 9, 41 and 42.
bool IsExtraOralXRayClass(int code);
// A sensor code, 40 or 50.
bool IsIntraOralXRayClass(int code);
// The "UNKNOWN" rows (0, 1, 11, 28, 35, 39, 44, 47) and every code outside 0 to 56.
bool IsUnknownClass(int code);

} // namespace VeloCore
