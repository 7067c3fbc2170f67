#include "DataTypes/ImageType.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::ImageType {

namespace {

struct Row {
    const char* code;
    const char* description;
};

// The texts are kept as the system has always written them, misspellings included
// ("PHASE SUBSTRACT"), since stored data and peers compare them.
constexpr Row kRows[Count] = {
    {nullptr, "Unknown ImageType"},
    {"", "Empty (but required) value"},
    {"ORIGINAL", "Original"},
    {"DERIVED", "Derived"},
    {"PRIMARY", "Primary"},
    {"SECONDARY", "Secondary"},
    {"TOMO", "Tomography"},
    {"GATED TOMO", "Gated Tomography"},
    {"RECON TOMO", "Reconstructed Tomography"},
    {"RECON GATED TOMO", "Reconstructed Gated Tomography"},
    {"DYNAMIC", "Dynamic"},
    {"STATIC", "Static"},
    {"WHOLE BODY", "Whole Body"},
    {"EMISSION", "Emission"},
    {"TRANSMISSION", "Transmission"},
    {"AXIAL", "Axial"},
    {"LOCALIZER", "Localizer"},
    {"ATTENUATION", "Attenuation"},
    {"CARDIAC", "Cardiac"},
    {"CARDIAC_GATED", "Cardiac Gated"},
    {"REFERENCE", "Reference"},
    {"FILTERED", "Filter Applied"},
    {"MEDIAN", "Pixel by Pixel Median"},
    {"MIXED", "Mixed"},
    {"METABOLITE_MAP", "Metabolite Map"},
    {"MPR", "MPR"},
    {"PROJECTION IMAGE", "Projection Image"},
    {"T1 MAP", "T1 Map"},
    {"T2 MAP", "T2 Map"},
    {"DIFFUSION MAP", "Diffusion Map"},
    {"DENSITY MAP", "Density Map"},
    {"PHASE MAP", "Phase Map"},
    {"VELOCITY MAP", "Velocity Map"},
    {"IMAGE ADDITION", "Image Addition"},
    {"PHASE SUBSTRACT", "Phase Subtract"},
    {"MODULUS SUBSTRACT", "Modulus Substract"},
    {"OTHER", "Other"},
    {"ANGIO_TIME", "Angio Time Acquisition"},
    {"CINE", "Cardiac Cine"},
    {"DIFFUSION", "Diffusion Effects"},
    {"FLOW_ENCODED", "Flow Encoded"},
    {"FLUID_ATTENUATED", "Fluid Attenuated T2 weighted"},
    {"FMRI", "Functional Imaging Calculations"},
    {"MAX_IP", "Maximum Intensity Projection"},
    {"MIN_IP", "Minimum Intensity Projection"},
    {"M_MODE", "Image Line over Time"},
    {"MULTIECHO", "Multiple Echoes"},
    {"PROTON_DENSITY", "Proton Density Weighted"},
    {"REALTIME", "Real-time single Slices"},
    {"STIR", "Short Tau Inversion Recovery"},
    {"STRESS", "Cardiac Stress"},
    {"TAGGING", "Thin Saturation Bands Superposition"},
    {"TEMPERATURE", "Temperature Encoded"},
    {"T1", "T1 Weighted"},
    {"T2", "T2 Weighted"},
    {"T2_STAR", "T2* Weighted"},
    {"TOF", "Time Of Flight Weighted"},
    {"VELOCITY", "Velocity Encoded"},
    {"ADC", "Apparent Diffusion Coefficient"},
    {"DIFFUSION_ANISO", "Diffusion Anisotropy"},
    {"DIFFUSION_ATTNTD", "Diffusion Attenuated"},
    {"NEI", "Negative Enhancement Integral"},
    {"R_COEFFICIENT", "R-Coefficient Map (FMRI)"},
    {"RHO", "Proton Density Map"},
    {"SCM", "Signal Change Map"},
    {"SNR_MAP", "Signal to Noise Map"},
    {"T1_MAP", "T1 Map"},
    {"T2_STAR_MAP", "T2* Map"},
    {"T2_MAP", "T2 Map"},
    {"TCS", "Time Course of Signal"},
    {"SPECTROSCOPY", "Spectroscopy"},
    {"ADDITION", "Addition"},
    {"DIVISION", "Division"},
    {"MAXIMUM", "Maximum"},
    {"MEAN", "Mean"},
    {"MINIMUM", "Minimum"},
    {"MULTIPLICATION", "Multiplication"},
    {"STD_DEVIATION", "Standard Deviation"},
    {"SUBSTRACTION", "Substraction"},
    {"NONE", "None"},
    {"ANGIO", "Angio"},
    {"FLUOROSCOPY", "Fluoroscopy"},
    {"MOTION", "Motion"},
    {"PERFUSION", "Perfusion"},
    {"PRE_CONTRAST", "PreContrast"},
    {"POST_CONTRAST", "PostContrast"},
    {"REST", "Rest"},
    {"VOLUME", "Volume"},
    {"NON_PARALLEL", "NonParallel"},
    {"PARALLEL", "Parallel"},
    {"MASKED", "Masked"},
    {"MTT", "Mean Transit Time"},
    {"RCBF", "Regional Cerebral Blood Flow"},
    {"RCBV", "Regional Cerebral Blood Volume"},
    {"RESAMPLED", "Spatially Re-sampled"},
    {"T_TEST", "Student's T-Test"},
    {"TTP", "Time To Peak Map"},
    {"Z_SCORE", "Z-Score Map"},
    {"ABDOMINAL", "Abdominal"},
    {"BREAST", "Breast"},
    {"CHEST", "Chest"},
    {"ENDOCAVITARY", "Endo-cavitary"},
    {"ENDORECTAL", "Endo-rectal"},
    {"ENDOVAGINAL", "Endo-vaginal"},
    {"EPICARDIAL", "Epicardial"},
    {"FETAL HEART", "Fetal Heart"},
    {"GYNECOLOGY", "Gynecology"},
    {"INTRACARDIAC", "Intra-cardiac"},
    {"INTRAOPERATIVE", "Intra-operative"},
    {"INTRAVASCULAR", "Intra-vascular"},
    {"MUSCULOSKELETAL", "Musculo-skeletal"},
    {"NEONATAL HEAD", "Neonatal Head"},
    {"OBSTETRICAL", "Obstetrical"},
    {"OPHTHALMIC", "Ophthalmic"},
    {"PEDIATRIC", "Pediatric"},
    {"PELVIC", "Pelvic"},
    {"RETROPERITONEAL", "Retro-peritoneal"},
    {"SCROTAL", "Scrotal"},
    {"SMALL PARTS", "Small Parts"},
    {"TEE", "TEE"},
    {"THYROID", "Thyroid"},
    {"TRANSCRANIAL", "Transcranial"},
    {"TTE", "TTE"},
    {"US BIOPSY", "US Biopsy"},
    {"VASCULAR", "Vascular"},
    {"0001", "2D Imaging"},
    {"0002", "M-Mode"},
    {"0004", "CW Doppler"},
    {"0008", "PW Doppler"},
    {"0010", "Color Doppler"},
    {"0020", "Color M-Mode"},
    {"0040", "3D Rendering"},
    {"0100", "Color Power Mode"},
    {"SINGLE PLANE", "Single Plane"},
    {"BIPLANE A", "Biplane A"},
    {"BIPLANE B", "Biplane B"},
    {"DRR", "Digitally Reconstructed Radiograph"},
    {"PORTAL", "Digital Portal Image"},
    {"SIMULATOR", "Conventional Simulator Image"},
    {"RADIOGRAPH", "Radiographic Image"},
    {"BLANK", "Background Value Image Pixels"},
    {"FLUENCE", "Fluence Map"},
    {"STEREO L", "Stereo Left"},
    {"STEREO R", "Stereo Right"},
    {"MONTAGE", "Montage"},
    {"Color", "Color - White Illumination"},
    {"RedFree", "RedFree - Green Illumination"},
    {"Red", "Red Illumination"},
    {"Blue", "Blue Illumination"},
    {"FA", "Fluorescein Injected"},
    {"ICG", "Indocyanine Green Injected"},
    {"FOR PROCESSING", "For Processing Image"},
    {"FOR PRESENTATION", "For Presentation Image"},
    {"GENERAL", "General"},
    {"PORTRAIT", "Portrait"},
    {"CARIES DETECT", "Caries Detection"},
    {"OCCLUSAL", "Occlusal"},
    {"BUCCAL", "Buccal"},
    {"LINGUAL", "Lingual"},
    {"BITEWING", "Panoramic Bite Wing"},
    {"CORONAL", "Coronal"},
    {"SAGITTAL", "Sagittal"},
    {"CURVED", "Curved"},
    {"OBLIQUE", "Oblique"},
    {"ANTEROPOSTERIOR", "Anteroposterior"},
    {"LATERAL", "Lateral"},
    {"ANGULAR", "Angular"},
    {"TRANSVERSAL", "Transversal"},
    {"OBLIQUE1", "Oblique1"},
    {"OBLIQUE2", "Oblique2"},
    {"OBLIQUE3", "Oblique3"},
    {"IMPLANT", "Implant"},
};
constexpr auto kTable = RowCodeTable<Row, &Row::description>(kRows);

} // namespace

std::string ToCode(const Enum& value, const std::string& fallback) {
    return kTable.ToCode(value, fallback);
}

std::string ToName(const Enum& value) {
    return kTable.ToName(value);
}

std::string ToDisplay(const Enum& value, const std::string& fallback) {
    return kTable.ToDisplay(value, fallback);
}

Enum FromCode(const std::string& text) {
    // The empty text is met first, before Empty's own code, and gives Unknown.
    if (text.empty()) {
        return Unknown;
    }
    return kTable.FromCode<Enum>(text);
}

} // namespace Orvane::DataModule::ImageType
