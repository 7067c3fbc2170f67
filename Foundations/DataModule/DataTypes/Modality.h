#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// (0008,0060) Modality. Values are fixed numbers: they travel between components as numbers.
namespace Modality {

enum Enum : int32_t {
    Unknown = 0,
    CR,
    CT,
    MR,
    NM,
    US,
    OT,
    BI,
    DG,
    ES,
    LS,
    PT,
    RG,
    TG,
    XA,
    RF,
    RTIMAGE,
    RTDOSE,
    RTSTRUCT,
    RTPLAN,
    RTRECORD,
    HC,
    DX,
    MG,
    IO,
    PX,
    GM,
    SM,
    XC,
    PR,
    AU,
    ECG,
    EPS,
    HD,
    SR,
    IVUS,
    OP,
    SMR,
    AR,
    KER,
    VA,
    SRF,
    OCT,
    LEN,
    OPV,
    OPM,
    OAM,
    RESP,
    KO,
    SEG,
    REG,
    OPT,
    BDUS,
    BMD,
    DOC,
    FID,
    PLAN,
    IOL,
    IVOCT,
    DS,
    CF,
    DF,
    VF,
    AS,
    CS,
    EC,
    LP,
    FA,
    CP,
    DM,
    FS,
    MA,
    MS,
    CD,
    DD,
    ST,
    OPR,
};

constexpr int32_t Count = 77;

struct Entry {
    std::string code;
    std::string description;
    bool retired;
};

// Value in 0..76.
bool IsValid(const Enum& value);
// Valid and not Unknown.
bool IsKnown(const Enum& value);
// The entry at that index of the table, built on first use; the caller passes a valid value.
const Entry& GetTableEntry(const Enum& value);
// The entry of a valid value, else that of Unknown.
const Entry& GetEntry(const Enum& value);
const std::string& GetCode(const Enum& value);
const std::string& GetDescription(const Enum& value);
// The code of a known value, else the fallback (the text the value was read from).
std::string ToCode(const Enum& value, const std::string& fallback);
std::string ToName(const Enum& value);
// "'" code "' (" name ")".
std::string ToDisplay(const Enum& value, const std::string& fallback);
// Exact and case-sensitive, first match in value order; "??" and unlisted texts give Unknown.
Enum FromCode(const std::string& text);

} // namespace Modality

template <> struct CodeTable<Modality::Enum> {
    static std::string ToCode(Modality::Enum v, const std::string& kept) { return Modality::ToCode(v, kept); }
    static std::string ToDisplayString(Modality::Enum v, const std::string& kept) {
        return Modality::ToDisplay(v, kept);
    }
    static Modality::Enum FromCode(const std::string& text) { return Modality::FromCode(text); }
};

} // namespace Orvane::DataModule
