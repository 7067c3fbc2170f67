#include "DataTypes/DirectoryRecordType.h"

namespace Orvane::DataModule::DirectoryRecordType {

namespace {
// code, description, retired
const Entry kRows[Count] = {
    {"??", "Unknown Directory Record Type", true},
    {"PATIENT", "", false},
    {"STUDY", "", false},
    {"SERIES", "", false},
    {"IMAGE", "", false},
    {"RT DOSE", "", false},
    {"RT STRUCTURE SET", "", false},
    {"RT PLAN", "", false},
    {"RT TREAT RECORD", "", false},
    {"PRESENTATION", "", false},
    {"WAVEFORM", "", false},
    {"SR DOCUMENT", "", false},
    {"KEY OBJECT DOC", "", false},
    {"SPECTROSCOPY", "", false},
    {"RAW DATA", "", false},
    {"REGISTRATION", "", false},
    {"FIDUCIAL", "", false},
    {"HANGING PROTOCOL", "", false},
    {"ENCAP DOC", "", false},
    {"HL7 STRUC DOC", "", false},
    {"VALUE MAP", "", false},
    {"STEREOMETRIC", "", false},
    {"PALETTE", "", false},
    {"IMPLANT", "", false},
    {"IMPLANT GROUP", "", false},
    {"IMPLANT ASSY", "", false},
    {"PLAN", "", false},
    {"MEASUREMENT", "", false},
    {"SURFACE", "", false},
    {"PRIVATE", "", false},
    {"PRINT QUEUE", "", true},
    {"FILM SESSION", "", true},
    {"FILM BOX", "", true},
    {"IMAGE BOX", "", true},
    {"OVERLAY", "", true},
    {"MODALITY LUT", "", true},
    {"VOI LUT", "", true},
    {"CURVE", "", true},
    {"TOPIC", "", true},
    {"VISIT", "", true},
    {"RESULTS", "", true},
    {"INTERPRETATION", "", true},
    {"STUDY COMPONENT", "", true},
    {"STORED PRINT", "", true},
    {"MRDR", "", true},
};
} // namespace

const Entry& GetEntry(const Enum& value) {
    return kRows[IsInRange(value) ? value : Unknown];
}

bool IsInRange(const Enum& value) {
    return value >= 0 && value < Count;
}

bool IsValid(const Enum& value) {
    return IsInRange(value) && value != Unknown;
}

std::string ToCode(const Enum& value, const std::string& kept) {
    return IsValid(value) ? kRows[value].code : kept;
}

std::string ToDescription(const Enum& value) {
    return GetEntry(value).description;
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return "'" + ToCode(value, kept) + "' (" + ToDescription(value) + ")";
}

Enum FromCode(const std::string& text) {
    for (int32_t value = 0; value < Count; ++value) {
        if (text == kRows[value].code) {
            return static_cast<Enum>(value);
        }
    }
    return Unknown;
}

} // namespace Orvane::DataModule::DirectoryRecordType
