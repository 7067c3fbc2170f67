#include "DataTypes/Modality.h"

#include <vector>

#include "DataTypes/TableBuildCount.h"

namespace Orvane::DataModule::Modality {

namespace {

// Value 0 and values 59 onwards are retired. The texts are kept as the system has always written
// them, misspellings included, since stored data and peers compare them.
const std::vector<Entry>& Table() {
    // Initialising a function-local static is thread-safe, so concurrent first callers wait for
    // one build, and the lambda with its build count runs once. The vector is const and is not
    // resized later, which keeps the returned references valid.
    static const std::vector<Entry> table = [] {
        struct Row {
            const char* code;
            const char* description;
        };
        // The position must equal the enumerator: "CT" is row 2 because CT is 2. One row too many
        // does not compile, but a missing last row does: it leaves null pointers, from which a
        // std::string must not be built.
        const Row rows[Count] = {
            {"??", "Unknown Modality"},
            {"CR", "Computed Radiography"},
            {"CT", "Computed Tomography"},
            {"MR", "Magnetic Resonance"},
            {"NM", "Nuclear Medicine"},
            {"US", "Ultrasound"},
            {"OT", "Other"},
            {"BI", "Biomagnetic imaging"},
            {"DG", "Diaphanography"},
            {"ES", "Endoscopy"},
            {"LS", "Laser surface scan"},
            {"PT", "Positron emission tomography (PET)"},
            {"RG", "Radiographic imaging (conventional film/screen)"},
            {"TG", "Thermography"},
            {"XA", "X-Ray Angiography"},
            {"RF", "Radio Fluoroscopy"},
            {"RTIMAGE", "Radiotherapy Image"},
            {"RTDOSE", "Radiotherapy Dose"},
            {"RTSTRUCT", "Radiotherapy Structure Set"},
            {"RTPLAN", "Radiotherapy Plan"},
            {"RTRECORD", "RT Treatment Record"},
            {"HC", "Hard Copy"},
            {"DX", "Digital Radiography"},
            {"MG", "Mammography"},
            {"IO", "Intra_oral Radiography"},
            {"PX", "Panoramic X-Ray"},
            {"GM", "General Microscopy"},
            {"SM", "Slide Microscopy"},
            {"XC", "External-camera Photography"},
            {"PR", "Presentation State"},
            {"AU", "Audio"},
            {"ECG", "Electrocardiography"},
            {"EPS", "Cardiac Electrophysiology"},
            {"HD", "Hemodynamic Waveform"},
            {"SR", "SR Document"},
            {"IVUS", "Intravascular Ultrasound"},
            {"OP", "Ophthalmic Photography"},
            {"SMR", "Stereometric Relationship"},
            {"AR", "Autorefraction"},
            {"KER", "Keratometry"},
            {"VA", "Visual Acuity"},
            {"SRF", "Subjective Refraction"},
            {"OCT", "Optical Coherence Tomography (non-Ophthalmic)"},
            {"LEN", "Lensometry"},
            {"OPV", "Ophthalmic Visual Field"},
            {"OPM", "Ophthalmic Mapping"},
            {"OAM", "Ophthalmic Axial Measurements"},
            {"RESP", "Respiratory Waveform"},
            {"KO", "Key Object Selection"},
            {"SEG", "Segmentation"},
            {"REG", "Registration"},
            {"OPT", "Ophthalmic Tomography"},
            {"BDUS", "Bone Densitometry (ultrasound)"},
            {"BMD", "Bone Densitometry (X-Ray)"},
            {"DOC", "Document"},
            {"FID", "Fiducials"},
            {"PLAN", "Plan"},
            {"IOL", "Intraocular Lens Data"},
            {"IVOCT", "Intravascular Optical Coherence Tomography"},
            {"DS", "Digital Substraction Angiography (retired)"},
            {"CF", "Cinefluorography (retired)"},
            {"DF", "Digital fluoroscopy (retired)"},
            {"VF", "Videofluorography (retired)"},
            {"AS", "Angioscopy (retired)"},
            {"CS", "Cystoscopy (retired)"},
            {"EC", "Echocardiography (retired)"},
            {"LP", "Laparoscopy (retired)"},
            {"FA", "Fluorescein angiography (retired)"},
            {"CP", "Culposcopy (retired)"},
            {"DM", "Digital microscopy (retired)"},
            {"FS", "Fundoscopy (retired)"},
            {"MA", "Magnetic resonance angiography (retired)"},
            {"MS", "Magnetic resonance spectroscopy (retired)"},
            {"CD", "Color flow Doppler (retired)"},
            {"DD", "Duplex Doppler (retired)"},
            {"ST", "Single-photon emission computed tomography (SPECT) (retired)"},
            {"OPR", "Ophthalmic Refraction (retired)"},
        };
        TableBuildCount::Record(TableBuildCount::ModalityTable);
        std::vector<Entry> entries(Count);
        for (int32_t value = 0; value < Count; ++value) {
            // The retired flag comes from the position, not from the "(retired)" in the text:
            // IVOCT (58) is current, DS (59) is retired. A value appended after OPR (76) would
            // therefore be flagged as retired unless this condition changes too.
            entries[value] = Entry{rows[value].code, rows[value].description, value == 0 || value >= 59};
        }
        return entries;
    }();
    return table;
}

} // namespace

// The enumeration has a fixed int32_t base, so a number cast to it may be negative or above 76;
// both bounds are needed.
bool IsValid(const Enum& value) {
    return value >= 0 && value < Count;
}

bool IsKnown(const Enum& value) {
    return IsValid(value) && value != Unknown;
}

// The index is not checked here, and a value outside 0..76 would read beyond the vector. GetEntry
// is the variant for values that have not been checked.
const Entry& GetTableEntry(const Enum& value) {
    return Table()[value];
}

// The reference returned points into the table, not at the argument, so passing a temporary value
// is fine.
const Entry& GetEntry(const Enum& value) {
    return GetTableEntry(IsValid(value) ? value : Unknown);
}

const std::string& GetCode(const Enum& value) {
    return GetEntry(value).code;
}

const std::string& GetDescription(const Enum& value) {
    return GetEntry(value).description;
}

// The fallback lets an unlisted text survive: "ZZ" reads as Unknown, and ToCode(Unknown, "ZZ")
// writes "ZZ" again.
std::string ToCode(const Enum& value, const std::string& fallback) {
    return IsKnown(value) ? GetEntry(value).code : fallback;
}

std::string ToName(const Enum& value) {
    return GetEntry(value).description;
}

// Code and name can come from different sources: Unknown with fallback "ZZ" shows 'ZZ' (Unknown
// Modality), while CT shows 'CT' (Computed Tomography).
std::string ToDisplay(const Enum& value, const std::string& fallback) {
    return "'" + ToCode(value, fallback) + "' (" + ToName(value) + ")";
}

Enum FromCode(const std::string& text) {
    const std::vector<Entry>& table = Table();
    for (int32_t value = 0; value < Count; ++value) {
        if (table[value].code == text) {
            return static_cast<Enum>(value);
        }
    }
    return Unknown;
}

} // namespace Orvane::DataModule::Modality
