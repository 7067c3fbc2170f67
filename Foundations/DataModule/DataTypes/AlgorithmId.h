#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

// The processing algorithms an image went through: filters (10001 .. 10023) and look-up tables
// (20001 .. 20078), each range with its own table; 0 is unknown.
namespace AlgorithmId {

enum Enum : int32_t {
    Unknown = 0,
    FirstFilter = 10001,
    LastFilter = 10023,
    FirstLut = 20001,
    LastLut = 20078,
};

// A filter or LUT id's code; the kept text for every other value, Unknown included.
std::string ToCode(const Enum& value, const std::string& kept);
// "Invalid AlgorithmId" for every value that is neither a filter nor a LUT, Unknown included.
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// A filter code, else a LUT code; exact and case-sensitive; every other text gives Unknown.
Enum FromCode(const std::string& text);

} // namespace AlgorithmId

// The filter range of AlgorithmId.
namespace AlgorithmFilterId {
bool IsFilterId(int32_t id);
std::string ToCode(int32_t id, const std::string& kept);
// "Invalid AlgorithmFilterId" for an id outside the range.
std::string ToDescription(int32_t id);
int32_t FromCode(const std::string& text);
} // namespace AlgorithmFilterId

// The look-up table range of AlgorithmId.
namespace AlgorithmLutId {
bool IsLutId(int32_t id);
std::string ToCode(int32_t id, const std::string& kept);
// "Invalid AlgorithmLutId" for an id outside the range.
std::string ToDescription(int32_t id);
int32_t FromCode(const std::string& text);
} // namespace AlgorithmLutId

namespace Orvane::DataModule {

template <> struct CodeTable<AlgorithmId::Enum> {
    static std::string ToCode(AlgorithmId::Enum v, const std::string& kept) {
        return AlgorithmId::ToCode(v, kept);
    }
    static std::string ToDisplayString(AlgorithmId::Enum v, const std::string& kept) {
        return AlgorithmId::ToDisplayString(v, kept);
    }
    static AlgorithmId::Enum FromCode(const std::string& text) { return AlgorithmId::FromCode(text); }
};

} // namespace Orvane::DataModule
