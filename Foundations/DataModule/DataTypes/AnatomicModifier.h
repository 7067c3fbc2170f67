#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule {

// The modifiers of an anatomic region (SRT codes), the items of a modifier code sequence. A class
// of static functions, so that the code sequence value type can take it as its argument.
struct AnatomicModifier {
    enum Enum : int32_t {
        Unknown = 0,
        Right,
        Left,
        Bilateral,
        Unilateral,
        Lateral,
        Anterior,
        Posterior,
        Cephalic,
        Caudal,
        Medial,
        Central,
        Peripheral,
        External,
        Internal,
        Intermediate,
        Inferior,
        Superior,
        Transverse,
        Proximal,
        Distal,
        Postaxial,
        Preaxial,
        Apical,
        Basal,
        Afferent,
        Efferent,
        Coronal,
        Superficial,
        Deep,
        Horizontal,
        Longitudinal,
        Vertical,
        Sagittal,
        Axial,
        ExtraArticular,
        Surface,
        Gutter,
        Hilar,
        Capsular,
        Subcapsular,
        Edge,
        Anterolateral,
        Posterolateral,
        IntraArticular,
        Marginal,
        Anterior1,
        Anterior2,
        Anterior3,
        Premolar1,
        Premolar2,
        Molar1,
        Molar2,
        Molar3,
        Occlusal,
    };

    // The code value of a listed value, else the fallback.
    static std::string ToCodeValue(const Enum& value, const std::string& fallback);
    // "SRT" for a listed value, else the empty text.
    static std::string ToCodingSchemeDesignator(const Enum& value);
    // The code meaning of a listed value, else "Unknown".
    static std::string ToCodeMeaning(const Enum& value);
    // Exact and case-sensitive; "??" and unlisted texts give Unknown.
    static Enum FromCodeValue(const std::string& text);
};

} // namespace Orvane::DataModule
