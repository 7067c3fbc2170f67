#include "DataTypes/DirectoryRecordType.h"

#include "DataTypes/RowCodeTable.h"

namespace Orvane::DataModule::DirectoryRecordType {

namespace {
// code, description, retired
constexpr Entry kRows[Count] = {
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
constexpr auto kTable =
    RowCodeTable<Entry, &Entry::description>(kRows).UnlistedName("Unknown Directory Record Type");
} // namespace

const Entry& GetEntry(const Enum& value) {
    const Entry* row = kTable.Find(value);
    return row != nullptr ? *row : kRows[Unknown];
}

bool IsInRange(const Enum& value) {
    return kTable.IsListed(value);
}

bool IsValid(const Enum& value) {
    return kTable.IsKnown(value);
}

std::string ToCode(const Enum& value, const std::string& kept) {
    return kTable.ToCode(value, kept);
}

std::string ToDescription(const Enum& value) {
    return kTable.ToName(value);
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return kTable.ToDisplay(value, kept);
}

Enum FromCode(const std::string& text) {
    return kTable.FromCode<Enum>(text);
}

} // namespace Orvane::DataModule::DirectoryRecordType
