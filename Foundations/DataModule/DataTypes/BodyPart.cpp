#include "DataTypes/BodyPart.h"

#include <map>

#include "DataTypes/TableBuildCount.h"

namespace Orvane::DataModule::BodyPart {

namespace {

// name, code, description. The texts are kept as the system has always written them, misspellings
// included ("GALLBLADER"), since stored data and peers compare them.
const Entry kEntries[Count] = {
    {"Unknown", "??", "Unknown Body Part"},
    {"Skull", "SKULL", "Skull"},
    {"CSpine", "CSPINE", "Cervical Spine"},
    {"TSpine", "TSPINE", "Thoracic Spine"},
    {"LSpine", "LSPINE", "Lumbar Spine"},
    {"SSpine", "SSPINE", "Sacrum"},
    {"Coccyx", "COCCYX", "Coccyx"},
    {"Chest", "CHEST", "Chest"},
    {"Clavicle", "CLAVICLE", "Clavicle"},
    {"Breast", "BREAST", "Breast"},
    {"Abdomen", "ABDOMEN", "Abdomen"},
    {"Pelvis", "PELVIS", "Pelvis"},
    {"Hip", "HIP", "Hip Joint"},
    {"Shoulder", "SHOULDER", "Shoulder"},
    {"Elbow", "ELBOW", "Elbow"},
    {"Knee", "KNEE", "Knee"},
    {"Ankle", "ANKLE", "Ankle Joint"},
    {"Hand", "HAND", "Hand"},
    {"Foot", "FOOT", "Foot"},
    {"Extremity", "EXTREMITY", "Extremity"},
    {"Head", "HEAD", "Head"},
    {"Heart", "HEART", "Heart"},
    {"Neck", "NECK", "Neck"},
    {"Leg", "LEG", "Leg"},
    {"Arm", "ARM", "Arm"},
    {"Jaw", "JAW", "Mandible, Jaw Region"},
    {"Ear", "EAR", "Ear"},
    {"AbdomenPelvis", "ABDOMENPELVIS", "Abdomen and Pelvis"},
    {"Adrenal", "ADRENAL", "Adrenal Gland"},
    {"Aorta", "AORTA", "Aorta"},
    {"Axilla", "AXILLA", "Axilla"},
    {"Back", "BACK", "Back"},
    {"Bladder", "BLADDER", "Bladder"},
    {"Brain", "BRAIN", "Brain"},
    {"Bronchus", "BRONCHUS", "Bronchus"},
    {"Buttock", "BUTTOCK", "Buttock"},
    {"Calcaneus", "CALCANEUS", "Calcaneus"},
    {"Calf", "CALF", "Calf of Leg"},
    {"Carotid", "CAROTID", "Carotid Artery"},
    {"Cerebellum", "CEREBELLUM", "Cerebellum"},
    {"CTSpine", "CTSPINE", "Cervico-thoracic Spine"},
    {"Cervix", "CERVIX", "Cervix"},
    {"Cheek", "CHEEK", "Cheek"},
    {"ChestAbdomen", "CHESTABDOMEN", "Chest and Abdomen"},
    {"ChestAbdPelvis", "CHESTABDPELVIS", "Chest, Abdomen and Pelvis"},
    {"CircleOfWillis", "CIRCLEOFWILLIS", "Circle of Willis"},
    {"Colon", "COLON", "Colon"},
    {"Cornea", "CORNEA", "Cornea"},
    {"CoronaryArtery", "CORONARYARTERY", "Coronary Artery"},
    {"Duodenum", "DUODENUM", "Duodenum"},
    {"Wholebody", "WHOLEBODY", "Entire Body"},
    {"Esophagus", "ESOPHAGUS", "Esophagus"},
    {"Eye", "EYE", "Eye"},
    {"EyeLid", "EYELID", "Eyelid"},
    {"Face", "FACE", "Face"},
    {"Femur", "FEMUR", "Femur"},
    {"Finger", "FINGER", "Finger"},
    {"Gallblader", "GALLBLADER", "Gall Blader"},
    {"Headneck", "HEADNECK", "Head and Neck"},
    {"Humerus", "HUMERUS", "Humerus"},
    {"Ileum", "ILEUM", "Ileum"},
    {"Ilium", "ILIUM", "Ilium"},
    {"Iac", "IAC", "Internal Auditory Canal"},
    {"Jejunum", "JEJUNUM", "Jejunum"},
    {"Kidney", "KIDNEY", "Kidney"},
    {"Larynx", "LARYNX", "Larynx"},
    {"Liver", "LIVER", "Liver"},
    {"LSSpine", "LSSPINE", "Lumbo-sacral Spine"},
    {"Lung", "LUNG", "Lung"},
    {"Maxilla", "MAXILLA", "Maxilla"},
    {"Mediastinum", "MEDIASTINUM", "Mediastinum"},
    {"Mouth", "MOUTH", "Mouth"},
    {"NeckChest", "NECKCHEST", "Neck and Chest"},
    {"NeckChestAbdomen", "NECKCHESTABDOMEN", "Neck, Chest and Abdomen"},
    {"NeckChestAbdPelv", "NECKCHESTABDPELV", "Neck, Chest, Abdomen and Pelvis"},
    {"Nose", "NOSE", "Nose"},
    {"Orbit", "ORBIT", "Orbital Structure"},
    {"Ovary", "OVARY", "Ovary"},
    {"Pancreas", "PANCREAS", "Pancreas"},
    {"Parotid", "PAROTID", "Parotid Gland"},
    {"Patella", "PATELLA", "Patella"},
    {"Penis", "PENIS", "Penis"},
    {"Pharynx", "PHARYNX", "Pharynx"},
    {"Prostate", "PROSTATE", "Prostate"},
    {"Rectum", "RECTUM", "Rectum"},
    {"Rib", "RIB", "Rib"},
    {"Scalp", "SCALP", "Scalp"},
    {"Scapula", "SCAPULA", "Scapula"},
    {"Sclera", "SCLERA", "Sclera"},
    {"Scrotum", "SCROTUM", "Scrotum"},
    {"Spine", "SPINE", "Spine"},
    {"Spleen", "SPLEEN", "Spleen"},
    {"Sternum", "STERNUM", "Sternum"},
    {"Stomach", "STOMACH", "Stomach"},
    {"SubMandibular", "SUBMANDIBULAR", "Submandibular Gland"},
    {"TMJ", "TMJ", "Temporomandibular Joint"},
    {"Testis", "TESTIS", "Testis"},
    {"Thigh", "THIGH", "Thigh"},
    {"TLSpine", "TLSPINE", "Thoraco-lumbar Spine"},
    {"Thumb", "THUMB", "Thumb"},
    {"Thymus", "THYMUS", "Thymus"},
    {"Thyroid", "THYROID", "Thyroid"},
    {"Toe", "TOE", "Toe"},
    {"Tongue", "TONGUE", "Tongue"},
    {"Trachea", "TRACHEA", "Trachea"},
    {"Ureter", "URETER", "Ureter"},
    {"Urethra", "URETHRA", "Urethra"},
    {"Uterus", "UTERUS", "Uterus"},
    {"Vagina", "VAGINA", "Vagina"},
    {"Vulva", "VULVA", "Vulva"},
    {"Wrist", "WRIST", "Wrist Joint"},
    {"Zygoma", "ZYGOMA", "Zygomatic Arch"},
};

const std::map<std::string, Enum>& CodeMap() {
    static const std::map<std::string, Enum> map = [] {
        TableBuildCount::Record(TableBuildCount::BodyPartMap);
        std::map<std::string, Enum> codes;
        for (int32_t value = 0; value < Count; ++value) {
            codes.emplace(kEntries[value].code, static_cast<Enum>(value));
        }
        return codes;
    }();
    return map;
}

} // namespace

const Entry* FindEntry(const Enum& value) {
    return IsValid(value) ? &kEntries[value] : nullptr;
}

bool IsValid(const Enum& value) {
    return value >= 0 && value < Count;
}

bool IsKnown(const Enum& value) {
    return IsValid(value) && value != Unknown;
}

const Entry& GetEntry(const Enum& value) {
    return kEntries[IsValid(value) ? value : Unknown];
}

std::string ToCode(const Enum& value, const std::string& fallback) {
    return IsKnown(value) ? GetEntry(value).code : fallback;
}

std::string ToName(const Enum& value) {
    return GetEntry(value).description;
}

std::string ToDisplay(const Enum& value, const std::string& fallback) {
    return "'" + ToCode(value, fallback) + "' (" + ToName(value) + ")";
}

Enum FromCode(const std::string& text) {
    const auto& map = CodeMap();
    const auto found = map.find(text);
    return found != map.end() ? found->second : Unknown;
}

} // namespace Orvane::DataModule::BodyPart
