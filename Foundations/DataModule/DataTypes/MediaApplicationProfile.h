#pragma once

#include <cstdint>
#include <string>

#include "DataTypes/CodeTable.h"

namespace Orvane::DataModule {

// The application profile under which a DICOMDIR is created. The writer passes no
// profile at all for NoSpecificProfile, whose code is the empty text.
namespace MediaApplicationProfile {

enum Enum : int32_t {
    Unknown = 0,
    StdGenCd,
    StdGenDvdRam,
    StdDenCd,
    NoSpecificProfile,
};

// The code of a listed value; the kept text for Unknown; the kept text outside the table.
std::string ToCode(const Enum& value, const std::string& kept);
std::string ToDescription(const Enum& value);
// "'" code "' (" description ")".
std::string ToDisplayString(const Enum& value, const std::string& kept);
// Exact; the empty text gives NoSpecificProfile, "??" and every unlisted text Unknown.
Enum FromCode(const std::string& text);

} // namespace MediaApplicationProfile

template <> struct CodeTable<MediaApplicationProfile::Enum> {
    static std::string ToCode(MediaApplicationProfile::Enum v, const std::string& kept) {
        return MediaApplicationProfile::ToCode(v, kept);
    }
    static std::string ToDisplayString(MediaApplicationProfile::Enum v, const std::string& kept) {
        return MediaApplicationProfile::ToDisplayString(v, kept);
    }
    static MediaApplicationProfile::Enum FromCode(const std::string& text) {
        return MediaApplicationProfile::FromCode(text);
    }
};

} // namespace Orvane::DataModule
