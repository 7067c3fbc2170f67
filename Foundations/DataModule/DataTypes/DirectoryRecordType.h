#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0004,1430) Directory Record Type of a DICOMDIR record. Rows 30 .. 44 are the retired types.
namespace DirectoryRecordType {

enum Enum : int32_t {
    Unknown = 0,
    Patient,
    Study,
    Series,
    Image,
    RtDose,
    RtStructureSet,
    RtPlan,
    RtTreatRecord,
    Presentation,
    Waveform,
    SrDocument,
    KeyObjectDoc,
    Spectroscopy,
    RawData,
    Registration,
    Fiducial,
    HangingProtocol,
    EncapDoc,
    Hl7StrucDoc,
    ValueMap,
    Stereometric,
    Palette,
    Implant,
    ImplantGroup,
    ImplantAssy,
    Plan,
    Measurement,
    Surface,
    Private,
    PrintQueue,
    FilmSession,
    FilmBox,
    ImageBox,
    Overlay,
    ModalityLut,
    VoiLut,
    Curve,
    Topic,
    Visit,
    Results,
    Interpretation,
    StudyComponent,
    StoredPrint,
    Mrdr,
};

constexpr int32_t Count = 45;

struct Entry {
    const char* code;
    const char* description;
    bool retired;
};

// The row of a value 0 .. 44; row 0 (Unknown) for anything else.
const Entry& GetEntry(const Enum& value);
// 0 <= value < Count.
bool IsInRange(const Enum& value);
// In range and not Unknown.
bool IsValid(const Enum& value);
// The row's code for a valid value; the kept text otherwise (so Unknown writes an empty type
// when the kept text is empty).
std::string ToCode(const Enum& value, const std::string& kept);
// Empty for the listed types; "Unknown Directory Record Type" for 0 and outside the table.
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact, case-sensitive and untrimmed: callers trim the blank DICOM pads odd codes with.
Enum FromCode(const std::string& text);

} // namespace DirectoryRecordType

template <> struct CodeTable<DirectoryRecordType::Enum> {
    static std::string ToCode(DirectoryRecordType::Enum v, const std::string& kept) {
        return DirectoryRecordType::ToCode(v, kept);
    }
    static std::string ToDisplayString(DirectoryRecordType::Enum v, const std::string& kept) {
        return DirectoryRecordType::ToDisplayString(v, kept);
    }
    static DirectoryRecordType::Enum FromCode(const std::string& text) {
        return DirectoryRecordType::FromCode(text);
    }
};

} // namespace Orvane::DataModule
