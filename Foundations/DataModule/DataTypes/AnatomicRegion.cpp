#include "DataTypes/AnatomicRegion.h"

namespace Orvane::DataModule {

namespace {

struct Row {
    const char* codeValue;
    const char* codeMeaning;
};
// In value order from 1. Some codes are written as they were first published: value 35's code
// has eight characters and value 151's meaning keeps its old spelling, in both directions.
const Row kRows[] = {
    {nullptr, "Unknown"},
    {"T-32100", "Atrium"},
    {"T-D8100", "Axilla"},
    {"T-D2100", "Back"},
    {"T-D6500", "Broad ligament"},
    {"T-D1206", "Buccal region of face"},
    {"T-D2600", "Buttock"},
    {"T-72100", "Calyx"},
    {"T-D1206", "Cheek"},
    {"T-AA200", "Cornea"},
    {"T-AB000", "Ear"},
    {"T-41000", "Endo-arterial"},
    {"T-32000", "Endo-cardiac"},
    {"T-56000", "Endo-esophageal"},
    {"T-21300", "Endo-nasal"},
    {"T-23050", "Endo-nasopharyngeal"},
    {"T-59600", "Endo-rectal"},
    {"T-71000", "Endo-renal"},
    {"T-73000", "Endo-ureteric"},
    {"T-75000", "Endo-urethral"},
    {"T-82000", "Endo-vaginal"},
    {"T-40000", "Endo-vascular"},
    {"T-48000", "Endo-venous"},
    {"T-74250", "Endo-vesical"},
    {"T-D4200", "Epigastric region"},
    {"T-AA810", "Eyelid"},
    {"T-D1200", "Face"},
    {"T-D2310", "Flank"},
    {"T-15200", "Fontanel of skull"},
    {"T-D2600", "Gluteal region"},
    {"T-D4240", "Hypogastric region"},
    {"T-D1212", "Hypoglossal"},
    {"T-55300", "Hypopharynx"},
    {"T-D4010", "Intra-abdominal"},
    {"G-A15A", "Intra-articular"},
    {"T-D14000", "Intracranial"},
    {"T-56000", "Intra-esophageal"},
    {"T-D6221", "Intra-pelvic"},
    {"T-D3000", "Intra-thoracic"},
    {"T-D4211", "Left hypochondriac region"},
    {"T-D7020", "Left inguinal region"},
    {"T-D4140", "Left lower quadrant of abdomen"},
    {"T-D2340", "Left lumbar region"},
    {"T-D4130", "Left upper quadrant of abdomen"},
    {"T-04003", "Lower inner quadrant of breast"},
    {"T-04005", "Lower outer quadrant of breast"},
    {"T-D2300", "Lumbar region"},
    {"T-28000", "Lung"},
    {"T-51000", "Mouth"},
    {"T-21000", "Nose"},
    {"T-D4450", "Omental bursa"},
    {"T-D4600", "Omentum"},
    {"T-87000", "Ovary"},
    {"T-65010", "Pancreatic duct"},
    {"T-D3136", "Parasternal"},
    {"T-91000", "Penis"},
    {"T-D2700", "Perineum"},
    {"T-D9310", "Popliteal fossa"},
    {"T-72000", "Renal pelvis"},
    {"T-D4900", "Retroperitoneum"},
    {"T-D4212", "Right hypochondriac region"},
    {"T-D7010", "Right inguinal region"},
    {"T-D4120", "Right lower quadrant of abdomen"},
    {"T-D2342", "Right lumbar region"},
    {"T-D4110", "Right upper quadrant of abdomen"},
    {"T-D1160", "Scalp"},
    {"T-AA110", "Sclera"},
    {"T-98000", "Scrotum"},
    {"T-A7010", "Spinal cord"},
    {"T-D4210", "Subcostal"},
    {"T-D1603", "Submandibular area"},
    {"T-D3213", "Subxiphoid"},
    {"T-D1620", "Supraclavicular region of neck"},
    {"T-D4240", "Suprapubic region"},
    {"T-11218", "Suprasternal notch"},
    {"T-D9100", "Thigh"},
    {"T-D3000", "Thorax"},
    {"T-53000", "Tongue"},
    {"T-D4230", "Umbilical region"},
    {"T-04002", "Upper inner quadrant of breast"},
    {"T-04004", "Upper outer quadrant of breast"},
    {"T-82000", "Vagina"},
    {"A-04140", "Vascular graft"},
    {"T-32400", "Ventricle"},
    {"T-81000", "Vulva"},
    {"T-D4000", "Abdomen"},
    {"R-FAB57", "Abdomen and Pelvis"},
    {"T-15420", "Acromioclavicular joint"},
    {"T-15750", "Ankle joint"},
    {"T-280A0", "Apex of Lung"},
    {"T-D8200", "Arm"},
    {"T-60610", "Bile duct"},
    {"T-74000", "Bladder"},
    {"T-04000", "Breast"},
    {"T-26000", "Bronchus"},
    {"T-12770", "Calcaneus"},
    {"T-11501", "Cervical spine"},
    {"T-D00F7", "Cervico-thoracic spine"},
    {"T-D3000", "Chest"},
    {"R-FAB55", "Chest and Abdomen"},
    {"R-FAB56", "Chest, Abdomen and Pelvis"},
    {"T-12310", "Clavicle"},
    {"T-11BF0", "Coccyx"},
    {"T-59300", "Colon"},
    {"T-58200", "Duodenum"},
    {"T-D8300", "Elbow"},
    {"T-D0010", "Entire body"},
    {"T-56000", "Esophagus"},
    {"T-DD163", "Esophagus, stomach and duodenum"},
    {"T-D0300", "Extremity"},
    {"T-AA000", "Eye"},
    {"T-D0801", "Eye Region"},
    {"T-11196", "Facial bones"},
    {"T-12710", "Femur"},
    {"T-D8800", "Finger"},
    {"T-D9700", "Foot"},
    {"T-12402", "Forearm bone"},
    {"T-63000", "Gall bladder"},
    {"T-D8700", "Hand"},
    {"T-D1100", "Head"},
    {"T-D1000", "Head and Neck"},
    {"T-32000", "Heart"},
    {"T-15710", "Hip joint"},
    {"T-12410", "Humerus"},
    {"T-58600", "Ileum"},
    {"T-12340", "Ilium"},
    {"T-AB959", "Internal Auditory Canal"},
    {"T-D1213", "Jaw region"},
    {"T-58400", "Jejunum"},
    {"T-D9200", "Knee"},
    {"T-59000", "Large intestine"},
    {"T-24100", "Larynx"},
    {"T-D9400", "Leg"},
    {"T-11503", "Lumbar spine"},
    {"T-D00F9", "Lumbo-sacral spine"},
    {"T-11180", "Mandible"},
    {"T-11133", "Mastoid bone"},
    {"T-11170", "Maxilla"},
    {"T-D3300", "Mediastinum"},
    {"T-11149", "Nasal bone"},
    {"T-D1600", "Neck"},
    {"R-FAB52", "Neck and Chest"},
    {"R-FAB53", "Neck, Chest and Abdomen"},
    {"R-FAB54", "Neck, Chest, Abdomen and Pelvis"},
    {"T-11102", "Optic canal"},
    {"T-D14AE", "Orbital structure"},
    {"T-65600", "Pancreatic duct and bile duct systems"},
    {"T-22000", "Paranasal sinus"},
    {"T-61100", "Parotid gland"},
    {"T-12730", "Patella"},
    {"T-D6000", "Pelvis"},
    {"R-FAB58", "Pelvis and lower extremeties"},
    {"T-9200B", "Prostate"},
    {"T-59600", "Rectum"},
    {"T-11300", "Rib"},
    {"T-15680", "Sacroiliac joint"},
    {"T-11AD0", "Sacrum"},
    {"T-12280", "Scapula"},
    {"T-D1460", "Sella turcica"},
    {"T-12980", "Sesamoid bones of foot"},
    {"T-D2220", "Shoulder"},
    {"T-11100", "Skull"},
    {"T-58000", "Small intestine"},
    {"T-D0146", "Spine"},
    {"T-15610", "Sternoclavicular joint"},
    {"T-11210", "Sternum"},
    {"T-57000", "Stomach"},
    {"T-61300", "Submandibular gland"},
    {"T-15770", "Tarsal joint"},
    {"T-15290", "Temporomandibular joint"},
    {"T-11502", "Thoracic spine"},
    {"T-D00F8", "Thoraco-lumbar spine"},
    {"T-D8810", "Thumb"},
    {"T-D9800", "Toe"},
    {"T-25000", "Trachea"},
    {"T-70010", "Upper urinary tract"},
    {"T-73800", "Ureter"},
    {"T-75000", "Urethra"},
    {"T-88920", "Uterus and fallopian tubes"},
    {"T-11011", "Vertebral column and cranium"},
    {"T-15460", "Wrist joint"},
    {"T-11167", "Zygomatic arch"},
    {"T-42500", "Abdominal aorta"},
    {"T-41070", "Abdominal aorta and its branches"},
    {"T-B3000", "Adrenal gland"},
    {"T-42300", "Aortic arch"},
    {"T-A0100", "Brain"},
    {"T-45010", "Carotid artery"},
    {"T-A6000", "Cerebellum"},
    {"T-45526", "Circle of Willis"},
    {"T-43000", "Coronary artery"},
    {"T-A0193", "Cranial venous system"},
    {"T-41040", "Iliac arterial system"},
    {"T-71000", "Kidney"},
    {"T-62002", "Liver"},
    {"T-65000", "Pancreas"},
    {"T-B7000", "Parathyroid"},
    {"T-44000", "Pulmonary artery"},
    {"T-46600", "Renal artery"},
    {"T-C3000", "Spleen"},
    {"T-94000", "Testis"},
    {"T-42070", "Thoracic aorta"},
    {"T-C8000", "Thymus"},
    {"T-B6000", "Thyroid"},
    {"T-83000", "Uterus"},
    {"T-54000", "Teeth, gums and supporting structures"},
    {"T-D1217", "Maxilla and mandible"},
};
static_assert(sizeof kRows / sizeof kRows[0] == AnatomicRegion::RowCount, "one row per value");

bool IsListed(const AnatomicRegion::Enum& value) {
    return value > AnatomicRegion::Unknown && value < AnatomicRegion::RowCount;
}

} // namespace

std::string AnatomicRegion::ToCodeValue(const Enum& value, const std::string& fallback) {
    return IsListed(value) ? kRows[value].codeValue : fallback;
}

std::string AnatomicRegion::ToCodingSchemeDesignator(const Enum& value) {
    if (value == Unknown) {
        return std::string();
    }
    return IsListed(value) ? "SRT" : "???";
}

std::string AnatomicRegion::ToCodeMeaning(const Enum& value) {
    if (value == Unknown) {
        return "Unknown";
    }
    return IsListed(value) ? kRows[value].codeMeaning : "???";
}

std::string AnatomicRegion::ToName(const Enum& value) {
    const std::string meaning = IsListed(value) ? ToCodeMeaning(value) : std::string("Unknown");
    return meaning + " [" + ToCodingSchemeDesignator(value) + "]";
}

std::string AnatomicRegion::ToDisplay(const Enum& value, const std::string& fallback) {
    return "'" + ToCodeValue(value, fallback) + "' (" + ToName(value) + ")";
}

AnatomicRegion::Enum AnatomicRegion::FromCodeValue(const std::string& text) {
    for (int32_t value = 1; value < RowCount; ++value) {
        if (text == kRows[value].codeValue) {
            return static_cast<Enum>(value);
        }
    }
    return Unknown;
}

} // namespace Orvane::DataModule
