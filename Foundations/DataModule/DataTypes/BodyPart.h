#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0018,0015) Body Part Examined. Values are fixed numbers: they travel between components as numbers.
namespace BodyPart {

enum Enum : int32_t {
    Unknown = 0,
    Skull,
    CSpine,
    TSpine,
    LSpine,
    SSpine,
    Coccyx,
    Chest,
    Clavicle,
    Breast,
    Abdomen,
    Pelvis,
    Hip,
    Shoulder,
    Elbow,
    Knee,
    Ankle,
    Hand,
    Foot,
    Extremity,
    Head,
    Heart,
    Neck,
    Leg,
    Arm,
    Jaw,
    Ear,
    AbdomenPelvis,
    Adrenal,
    Aorta,
    Axilla,
    Back,
    Bladder,
    Brain,
    Bronchus,
    Buttock,
    Calcaneus,
    Calf,
    Carotid,
    Cerebellum,
    CTSpine,
    Cervix,
    Cheek,
    ChestAbdomen,
    ChestAbdPelvis,
    CircleOfWillis,
    Colon,
    Cornea,
    CoronaryArtery,
    Duodenum,
    Wholebody,
    Esophagus,
    Eye,
    EyeLid,
    Face,
    Femur,
    Finger,
    Gallblader,
    Headneck,
    Humerus,
    Ileum,
    Ilium,
    Iac,
    Jejunum,
    Kidney,
    Larynx,
    Liver,
    LSSpine,
    Lung,
    Maxilla,
    Mediastinum,
    Mouth,
    NeckChest,
    NeckChestAbdomen,
    NeckChestAbdPelv,
    Nose,
    Orbit,
    Ovary,
    Pancreas,
    Parotid,
    Patella,
    Penis,
    Pharynx,
    Prostate,
    Rectum,
    Rib,
    Scalp,
    Scapula,
    Sclera,
    Scrotum,
    Spine,
    Spleen,
    Sternum,
    Stomach,
    SubMandibular,
    TMJ,
    Testis,
    Thigh,
    TLSpine,
    Thumb,
    Thymus,
    Thyroid,
    Toe,
    Tongue,
    Trachea,
    Ureter,
    Urethra,
    Uterus,
    Vagina,
    Vulva,
    Wrist,
    Zygoma,
};

constexpr int32_t Count = 112;

struct Entry {
    const char* name;
    const char* code;
    const char* description;
};

// The entry of a value in 0..111, null otherwise.
const Entry* FindEntry(const Enum& value);
bool IsValid(const Enum& value);
// Valid and not Unknown.
bool IsKnown(const Enum& value);
// The entry of a valid value, else that of Unknown.
const Entry& GetEntry(const Enum& value);
// The code of a known value, else the fallback (the text the value was read from).
std::string ToCode(const Enum& value, const std::string& fallback);
std::string ToName(const Enum& value);
// "'" code "' (" name ")".
std::string ToDisplay(const Enum& value, const std::string& fallback);
// Exact and case-sensitive; "??" and unlisted texts give Unknown.
Enum FromCode(const std::string& text);

} // namespace BodyPart

template <> struct CodeTable<BodyPart::Enum> {
    static std::string ToCode(BodyPart::Enum v, const std::string& kept) { return BodyPart::ToCode(v, kept); }
    static std::string ToDisplayString(BodyPart::Enum v, const std::string& kept) {
        return BodyPart::ToDisplay(v, kept);
    }
    static BodyPart::Enum FromCode(const std::string& text) { return BodyPart::FromCode(text); }
};

} // namespace Orvane::DataModule
