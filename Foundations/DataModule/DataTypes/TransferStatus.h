#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"
#include "DataTypes/DataTypeDefault.h"

namespace Orvane::DataModule {

// The state of one transfer of an instance to a destination (no DICOM attribute).
namespace TransferStatus {

enum Enum : int32_t {
    Unknown = 0,
    New,
    InProgress,
    Suspended,
    Canceled,
    Success,
    Warning,
    Error,
};

// Whether a transfer still has to run.
enum Phase : int32_t { NoPhase = 0, Pending = 1, Done = 2 };

// The code of a listed value, in the table's own case; the kept text for Unknown; the empty text
// outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
// The empty text outside the table.
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// In any case, untrimmed: "success" and "SUCCESS" give Success; "Unknown" and unlisted texts
// give Unknown. Descriptions are not codes.
Enum FromCode(const std::string& text);
// New, InProgress and Suspended are pending; Canceled, Success, Warning and Error done; anything
// else has no phase.
Phase GetPhase(const Enum& value);

} // namespace TransferStatus

// A new or nulled transfer status is New.
template <> struct DataTypeDefault<TransferStatus::Enum> {
    static TransferStatus::Enum Value() { return TransferStatus::New; }
};

template <> struct CodeTable<TransferStatus::Enum> {
    static std::string ToCode(TransferStatus::Enum v, const std::string& kept) {
        return TransferStatus::ToCode(v, kept);
    }
    static std::string ToDisplayString(TransferStatus::Enum v, const std::string& kept) {
        return TransferStatus::ToDisplayString(v, kept);
    }
    static TransferStatus::Enum FromCode(const std::string& text) { return TransferStatus::FromCode(text); }
};

} // namespace Orvane::DataModule
