#pragma once

#include <string>

#include "DataTypes/CoreDataType.h"
#include "DataTypes/DateTime.h"

namespace Orvane::DataModule {

// Which DICOM text form: DA, TM or DT.
enum class DateTimeKind : int { Date = 0, Time = 1, DateTime = 2 };

// A date and time attribute, read from and written as DICOM DA, TM and DT texts.
class DateTimeDataType : public CoreDataType<date_time> {
public:
    DateTimeDataType() = default;
    DateTimeDataType(const date_time& value) : CoreDataType<date_time>(value) {}
    // Null when the text cannot be read as a DT.
    explicit DateTimeDataType(const std::string& text) { FromString(text); }

    std::string ToString() const override { return ToString(DateTimeKind::DateTime); }
    std::string ToDisplayString() const override { return Format("%Y-%m-%d @ %H:%M:%S"); }

    // "%Y%m%d", "%H%M%S[.ffffff]" or "%Y%m%d%H%M%S[.ffffff][+-HHMM]" of the value (the default
    // while null). Empty for a value that is not a real calendar date and time.
    std::string ToString(DateTimeKind kind) const;
    std::string Format(const std::string& pattern) const { return m_Value.Format(pattern); }

    // Fields the text does not give keep their values. False, and nothing changes, for a text
    // too short for the kind or one that gives an invalid date or time.
    bool FromString(const std::string& text, DateTimeKind kind);
    bool FromString(const std::string& text) { return FromString(text, DateTimeKind::DateTime); }
    bool FromTimeString(const std::string& text) { return FromString(text, DateTimeKind::Time); }
};

} // namespace Orvane::DataModule
