#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// The 52 teeth (32 permanent, 20 deciduous) with their SNOMED codes and their ISO (FDI) and US
// (universal) numbers. Values run in universal order: permanent teeth 1 .. 32, deciduous teeth
// 33 .. 52; 0 is Unknown.
namespace ToothNumber {

enum Enum : int32_t {
    Unknown = 0,
    T_18,
    T_17,
    T_16,
    T_15,
    T_14,
    T_13,
    T_12,
    T_11,
    T_21,
    T_22,
    T_23,
    T_24,
    T_25,
    T_26,
    T_27,
    T_28,
    T_38,
    T_37,
    T_36,
    T_35,
    T_34,
    T_33,
    T_32,
    T_31,
    T_41,
    T_42,
    T_43,
    T_44,
    T_45,
    T_46,
    T_47,
    T_48,
    T_55,
    T_54,
    T_53,
    T_52,
    T_51,
    T_61,
    T_62,
    T_63,
    T_64,
    T_65,
    T_75,
    T_74,
    T_73,
    T_72,
    T_71,
    T_81,
    T_82,
    T_83,
    T_84,
    T_85,
};

constexpr int32_t RowCount = 53;

// The patient's side a tooth lies on.
enum Side : int32_t { NoSide = 0, Left = 1, Right = 2 };

struct Entry {
    const char* name;
    const char* codeValue;
    const char* codeMeaning;
    const char* codingSchemeDesignator;
    int32_t isoNumber;
    const char* isoText;
    const char* usText;
};

// 1 .. 52.
bool IsValid(const Enum& value);
// The row of a value 0 .. 52; row 0 for anything else.
const Entry& GetEntry(const Enum& value);

// The code value of a tooth; the kept text otherwise.
std::string ToCode(const Enum& value, const std::string& kept);
// Code meaning and " [SRT]" for a tooth; the empty text otherwise.
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// The code value, exact and case-sensitive; the empty text and unlisted texts give Unknown.
Enum FromCode(const std::string& text);

std::string ToCodeValue(const Enum& value);
std::string ToCodeMeaning(const Enum& value);
std::string ToCodingSchemeDesignator(const Enum& value);
int32_t ToIsoNumber(const Enum& value);
std::string ToIsoText(const Enum& value);
std::string ToUsText(const Enum& value);

// The tooth with this ISO number; Unknown for any other number.
Enum FromIsoNumber(int32_t number);
// The decimal number at the start of the text (blanks before it skipped, trailing text ignored);
// a text without a number, or with one too large for an int, gives Unknown.
Enum FromIsoText(const std::string& text);
// The US number or letter, trimmed; letters in either case.
Enum FromUsText(const std::string& text);
// Right for teeth in quadrants 1, 4, 5 and 8; Left for 2, 3, 6 and 7; NoSide otherwise.
Side ToSide(const Enum& value);

} // namespace ToothNumber

// The teeth as a code sequence table: the scope that the code sequence value types take as their
// argument (ToothNumber itself is a namespace).
struct ToothCodeSequenceTable {
    using Enum = ToothNumber::Enum;
    // The code value of a tooth; the fallback otherwise.
    static std::string ToCodeValue(const Enum& value, const std::string& fallback) {
        return ToothNumber::IsValid(value) ? ToothNumber::ToCodeValue(value) : fallback;
    }
    // "SRT" for a tooth; the empty text otherwise.
    static std::string ToCodingSchemeDesignator(const Enum& value) {
        return ToothNumber::IsValid(value) ? ToothNumber::ToCodingSchemeDesignator(value) : std::string();
    }
    // The code meaning of a tooth; "Unknown" otherwise.
    static std::string ToCodeMeaning(const Enum& value) { return ToothNumber::GetEntry(value).codeMeaning; }
    static Enum FromCodeValue(const std::string& text) { return ToothNumber::FromCode(text); }
};

template <> struct CodeTable<ToothNumber::Enum> {
    static std::string ToCode(ToothNumber::Enum v, const std::string& kept) {
        return ToothNumber::ToCode(v, kept);
    }
    static std::string ToDisplayString(ToothNumber::Enum v, const std::string& kept) {
        return ToothNumber::ToDisplayString(v, kept);
    }
    static ToothNumber::Enum FromCode(const std::string& text) { return ToothNumber::FromCode(text); }
};

} // namespace Orvane::DataModule
