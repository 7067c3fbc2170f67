/*
 * Translates between numeric algorithm ids, their text codes and their descriptions. Two constant
 * tables, one for filters and one for LUTs, hold the texts, and the id of a row is the first id of
 * its table plus its position. The functions for each family check the range and index their
 * table, while the reverse way searches it. The combined functions at the end try the filters
 * first and then the LUTs. Nothing is changed at run time, so there is no call order to respect.
 */
#include "DataTypes/AlgorithmId.h"

namespace {

// A row does not store its id, which follows from its position. Inserting, removing or moving a
// row changes the ids of those after it, so new rows belong at the end.
struct Row {
    const char* code;
    const char* description;
};

// Ids 10001 .. 10023 in order.
const Row kFilters[] = {
    {"ENHANCEFILTER", "Enhanced filter"},
    {"ENHANCEFILTEREX", "Enhanced filter (tuning mode)"},
    {"PANOSHARPNESS", "Pano sharpness filter"},
    {"GAUSSIAN_100", "Gaussian 100"},
    {"GAUSSIAN_200", "Gaussian 200"},
    {"GAUSSIAN_300", "Gaussian 300"},
    {"FLIP_H", "Horizontal flip"},
    {"FLIP_V", "Vertical flip"},
    {"ROTATE_180", "Rotation 180 deg"},
    {"ROTATE_90R", "Right rotation 90 deg"},
    {"ROTATE_90L", "Left rotation 90 deg"},
    {"EMBOSSFILTER", "Emboss filter"},
    {"ENHANCEFILTERSENSA5HR", "SENSA5HR Enhanced filter"},
    {"ENHANCEFILTERSENSA5HS", "SENSA5HS Enhanced filter"},
    {"ENHANCEFILTERPANOV1", "PANOV1 Enhanced filter"},
    {"ENHANCEFILTERSENSA6", "SENSA6 Enhanced filter"},
    {"SOFTENSHARPENFILTER", "Soften/Sharpen filter"},
    {"EMBOSSCOLORFILTER", "Emboss color filter"},
    {"HUE", "Hue"},
    {"LIGHTNESS", "Lightness"},
    {"SATURATION", "Saturation"},
    {"DENOISING", "Denoising"},
    {"CONTRASTENHANCEMENT", "Contrast enhancement filter"},
};
constexpr int32_t kFirstFilter = 10001;
// Taken from the table, so an appended row widens the valid range by itself. With 23 rows the last
// id is 10001 + 22 = 10023.
constexpr int32_t kFilterCount = sizeof kFilters / sizeof kFilters[0];

// Ids 20001 .. 20078 in order. The descriptions are the system's own, spelling included
// ("lUT", the trailing blank of CRPANOBEST).
const Row kLuts[] = {
    {"SENSA5PERIO", "Sensa5 perio LUT"},
    {"SENSA5ENDO", "Sensa5 endo LUT"},
    {"SENSA5DEJ", "Sensa5 dej LUT"},
    {"SENSA6PERIO", "Sensa6 perio LUT"},
    {"SENSA6ENDO", "Sensa6 endo LUT"},
    {"SENSA6DEJ", "Sensa6 dej LUT"},
    {"SENSA7PERIO", "Sensa7 perio LUT"},
    {"SENSA7ENDO", "Sensa7 endo LUT"},
    {"SENSA7DEJ", "Sensa7 dej LUT"},
    {"SENSA8PERIO", "Sensa8 perio LUT"},
    {"SENSA8ENDO", "Sensa8 endo LUT"},
    {"SENSA8DEJ", "Sensa8 dej LUT"},
    {"CRIOPERIO", "CR Intra-oral perio LUT"},
    {"CRIOENDO", "CR Intra-oral endo LUT"},
    {"CRIODEJ", "CR Intra-oral dej LUT"},
    {"PANOLINEAR", "Pano linear lUT"},
    {"PANOBEST", "Pano best LUT"},
    {"PANOHIGH", "Pano high LUT"},
    {"PANOV2LINEAR", "Pano-V2 linear lUT"},
    {"PANOV2BEST", "Pano-V2 best LUT"},
    {"PANOV2HIGH", "Pano-V2 high LUT"},
    {"PANOV3LINEAR", "Pano-V3 linear lUT"},
    {"PANOV3BEST", "Pano-V3 best LUT"},
    {"PANOV3HIGH", "Pano-V3 high LUT"},
    {"CRPANOLINEAR", "CR Panoramic linear LUT"},
    {"CRPANOBEST", "CR Panoramic best "},
    {"CRPANOHIGH", "CR Panoramic High"},
    {"CEPHV1LINEAR", "Ceph-V1 linear LUT"},
    {"CEPHV1OPTIM", "Ceph-V1 optimized LUT"},
    {"CEPHV1BONE", "Ceph-V1 bone density LUT"},
    {"CEPHV1EDGES", "Ceph-V1 edges LUT"},
    {"CEPHV2LINEAR", "Ceph-V2 linear LUT"},
    {"CEPHV2OPTIM", "Ceph-V2 optimized LUT"},
    {"CEPHV2BONE", "Ceph-V2 bone density LUT"},
    {"CEPHV2EDGES", "Ceph-V2 edges LUT"},
    {"CEPHV3LINEAR", "Ceph-V3 linear LUT"},
    {"CEPHV3OPTIM", "Ceph-V3 optimized LUT"},
    {"CEPHV3BONE", "Ceph-V3 bone density LUT"},
    {"CEPHV3EDGES", "Ceph-V3 edges LUT"},
    {"CRCEPHLINEAR", "CR Ceph linear LUT"},
    {"CRCEPHOPTIM", "CR Ceph optimized LUT"},
    {"CRCEPHBONE", "CR Ceph bone density LUT"},
    {"CRCEPHEDGES", "CR Ceph edges LUT"},
    {"DXFILTER", "DX Filter"},
    {"BRIGHTNESS", "Brightness"},
    {"CONTRAST", "Contrast"},
    {"GAMMA", "Gamma"},
    {"NEGATIVE", "Negative"},
    {"BLUE1", "Blue filter #1"},
    {"BLUE2", "Blue filter #2"},
    {"COLOR1", "Color filter #1"},
    {"COLOR2", "Color filter #2"},
    {"CRIOV2PERIO", "CR-V2 Intra-oral perio LUT"},
    {"CRIOV2ENDO", "CR-V2 Intra-oral endo LUT"},
    {"CRIOV2DEJ", "CR-V2 Intra-oral dej LUT"},
    {"PANOV4LINEAR", "Pano-V4 linear lUT"},
    {"PANOV4BEST", "Pano-V4 best LUT"},
    {"PANOV4HIGH", "Pano-V4 high LUT"},
    {"PANOV5LINEAR", "Pano-V5 linear lUT"},
    {"PANOV5BEST", "Pano-V5 best LUT"},
    {"PANOV5HIGH", "Pano-V5 high LUT"},
    {"PANOV6LINEAR", "Pano-V6 linear lUT"},
    {"PANOV6BEST", "Pano-V6 best LUT"},
    {"PANOV6HIGH", "Pano-V6 high LUT"},
    {"PANOV7LINEAR", "Pano-V7 linear lUT"},
    {"PANOV7BEST", "Pano-V7 best LUT"},
    {"PANOV7HIGH", "Pano-V7 high LUT"},
    {"SENSA9PERIO", "Sensa9 perio LUT"},
    {"SENSA9ENDO", "Sensa9 endo LUT"},
    {"SENSA9DEJ", "Sensa9 dej LUT"},
    {"PANOV8LINEAR", "Pano-V8 linear lUT"},
    {"PANOV8BEST", "Pano-V8 best LUT"},
    {"PANOV8HIGH", "Pano-V8 high LUT"},
    {"SENSA9ENDOGAMMA", "Sensa9 endo gamma LUT"},
    {"SENSA9DEJGAMMA", "Sensa9 dej gamma LUT"},
    {"PANOV4ECLIPSE", "Pano-V4 Eclipse"},
    {"CEPHV3ECLIPSE", "Ceph-V3 Eclipse"},
    {"PANOV7ECLIPSE", "Pano-V7 Eclipse"},
};
constexpr int32_t kFirstLut = 20001;
// The 78 rows give 20001 to 20078. The filter ids would have to grow by thousands of rows to reach
// this range, so an id belongs to one family at most.
constexpr int32_t kLutCount = sizeof kLuts / sizeof kLuts[0];

// Compares the whole text, case included, and returns the first match. "FLIP_H" is at position 6
// among the filters and gives 10007; "GAMMA" is at 46 among the LUTs and gives 20047. The result 0
// means not found, which is unambiguous because both ranges start far above it.
int32_t Find(const Row* rows, int32_t count, int32_t first, const std::string& text) {
    for (int32_t i = 0; i < count; ++i) {
        if (text == rows[i].code) {
            return first + i;
        }
    }
    return 0;
}

} // namespace

namespace AlgorithmFilterId {

bool IsFilterId(int32_t id) {
    // The upper bound is exclusive: 10023 is accepted, 10024 is not. The functions below rely on
    // this check before they subtract and index.
    return id >= kFirstFilter && id < kFirstFilter + kFilterCount;
}

// For an id outside the table the caller's own text comes back, so a code that was read but not
// recognised can be written out unchanged.
std::string ToCode(int32_t id, const std::string& kept) {
    return IsFilterId(id) ? kFilters[id - kFirstFilter].code : kept;
}

std::string ToDescription(int32_t id) {
    // No text is kept for descriptions; an unknown id gives a fixed message, never an empty
    // string.
    return IsFilterId(id) ? kFilters[id - kFirstFilter].description : "Invalid AlgorithmFilterId";
}

int32_t FromCode(const std::string& text) {
    return Find(kFilters, kFilterCount, kFirstFilter, text);
}

} // namespace AlgorithmFilterId

namespace AlgorithmLutId {

bool IsLutId(int32_t id) {
    return id >= kFirstLut && id < kFirstLut + kLutCount;
}

// Works like the filter version, so 20001 gives "SENSA5PERIO" and an id such as 20079 gives the
// kept text.
std::string ToCode(int32_t id, const std::string& kept) {
    return IsLutId(id) ? kLuts[id - kFirstLut].code : kept;
}

std::string ToDescription(int32_t id) {
    return IsLutId(id) ? kLuts[id - kFirstLut].description : "Invalid AlgorithmLutId";
}

int32_t FromCode(const std::string& text) {
    return Find(kLuts, kLutCount, kFirstLut, text);
}

} // namespace AlgorithmLutId

namespace AlgorithmId {

// The two ranges do not overlap, so the order of the checks does not affect the result. An id in
// neither of them, 0 included, yields the kept text.
std::string ToCode(const Enum& value, const std::string& kept) {
    if (AlgorithmFilterId::IsFilterId(value)) {
        return AlgorithmFilterId::ToCode(value, kept);
    }
    if (AlgorithmLutId::IsLutId(value)) {
        return AlgorithmLutId::ToCode(value, kept);
    }
    return kept;
}

std::string ToDescription(const Enum& value) {
    if (AlgorithmFilterId::IsFilterId(value)) {
        return AlgorithmFilterId::ToDescription(value);
    }
    if (AlgorithmLutId::IsLutId(value)) {
        return AlgorithmLutId::ToDescription(value);
    }
    return "Invalid AlgorithmId";
}

// For 10007 this gives 'FLIP_H' (Horizontal flip). For an unknown id with the kept text X it gives
// 'X' (Invalid AlgorithmId), so the original text stays visible.
std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return "'" + ToCode(value, kept) + "' (" + ToDescription(value) + ")";
}

// The LUT table is searched only if no filter matches, so a code added to both tables would always
// give the filter. If neither knows the text, the result is the value 0 cast to Enum, and callers
// have to check for it.
Enum FromCode(const std::string& text) {
    const int32_t filter = AlgorithmFilterId::FromCode(text);
    return static_cast<Enum>(filter != 0 ? filter : AlgorithmLutId::FromCode(text));
}

} // namespace AlgorithmId
