#include "Settings/SettingsValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace Vantel {
namespace {

template <class T> bool ParseWhole(const std::string& text, T& value) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    T parsed{};
    stream >> parsed;
    if (stream.fail() || !stream.eof())
        return false;
    value = parsed;
    return true;
}

// Truncation toward zero that stays defined where the double lies outside the target range.
template <class T> T Truncate(double value, T defaultValue) {
    if (std::isnan(value))
        return defaultValue;
    if (value <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (value >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

bool TextToBool(const std::string& text) {
    if (text.empty())
        return false;
    if (text.size() > 5)
        return true;
    std::string lower = text;
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return !(lower == "0" || lower == "false" || lower == "off" || lower == "no");
}

} // namespace

bool SettingsValue::ParseInt(const std::string& text, int32_t& value) {
    return ParseWhole(text, value);
}

bool SettingsValue::ParseInt64(const std::string& text, int64_t& value) {
    return ParseWhole(text, value);
}

bool SettingsValue::ParseDouble(const std::string& text, double& value) {
    return ParseWhole(text, value);
}

std::string SettingsValue::DoubleToText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    return std::string(buffer, result.ptr);
}

SettingsValue::SettingsValue() : m_Kind(None), m_Null(true) {
    m_Payload.int64 = 0;
}

SettingsValue::SettingsValue(const std::string& text) : m_Kind(String), m_Null(false) {
    m_Payload.text = new SharedText{1, text};
}

SettingsValue::SettingsValue(const char* text) : SettingsValue(std::string(text ? text : "")) {}

SettingsValue::SettingsValue(bool value) : m_Kind(Bool), m_Null(false) {
    m_Payload.int64 = 0;
    m_Payload.boolean = value;
}

SettingsValue::SettingsValue(int32_t value) : m_Kind(Int), m_Null(false) {
    m_Payload.int64 = 0;
    m_Payload.int32 = value;
}

SettingsValue::SettingsValue(int64_t value) : m_Kind(Int64), m_Null(false) {
    m_Payload.int64 = value;
}

SettingsValue::SettingsValue(double value) : m_Kind(Double), m_Null(false) {
    m_Payload.real = value;
}

SettingsValue SettingsValue::Null(Kind kind) {
    SettingsValue value;
    if (kind == String)
        value.m_Payload.text = new SharedText{1, std::string()};
    value.m_Kind = kind;
    value.m_Null = true;
    return value;
}

SettingsValue::SettingsValue(const SettingsValue& other)
    : m_Payload(other.m_Payload), m_Kind(other.m_Kind), m_Null(other.m_Null) {
    if (m_Kind == String)
        ++m_Payload.text->count;
}

SettingsValue& SettingsValue::operator=(const SettingsValue& other) {
    if (this == &other)
        return *this;
    if (m_Kind == String && other.m_Kind == String && m_Payload.text == other.m_Payload.text) {
        m_Null = other.m_Null;
        return *this;
    }
    Release();
    m_Payload = other.m_Payload;
    m_Kind = other.m_Kind;
    m_Null = other.m_Null;
    if (m_Kind == String)
        ++m_Payload.text->count;
    return *this;
}

SettingsValue::~SettingsValue() {
    Release();
}

void SettingsValue::Release() {
    if (m_Kind == String && --m_Payload.text->count == 0)
        delete m_Payload.text;
    m_Kind = None;
    m_Payload.int64 = 0;
}

std::string SettingsValue::ToString(const std::string& defaultValue) const {
    if (m_Null)
        return defaultValue;
    switch (m_Kind) {
    case String:
        return m_Payload.text->text;
    case Bool:
        return m_Payload.boolean ? "1" : "0";
    case Int:
        return std::to_string(m_Payload.int32);
    case Int64:
        return std::to_string(m_Payload.int64);
    case Double:
        return DoubleToText(m_Payload.real);
    case None:
        break;
    }
    return defaultValue;
}

double SettingsValue::ToDouble(double defaultValue) const {
    if (m_Null)
        return defaultValue;
    switch (m_Kind) {
    case String: {
        double value = defaultValue;
        return ParseDouble(m_Payload.text->text, value) ? value : defaultValue;
    }
    case Bool:
        return m_Payload.boolean ? 1.0 : 0.0;
    case Int:
        return m_Payload.int32;
    case Int64:
        return static_cast<double>(m_Payload.int64);
    case Double:
        return m_Payload.real;
    case None:
        break;
    }
    return defaultValue;
}

int32_t SettingsValue::ToInt(int32_t defaultValue) const {
    if (m_Null)
        return defaultValue;
    switch (m_Kind) {
    case String: {
        int32_t value = 0;
        if (ParseInt(m_Payload.text->text, value))
            return value;
        double real = defaultValue;
        return ParseDouble(m_Payload.text->text, real) ? Truncate<int32_t>(real, defaultValue) : defaultValue;
    }
    case Bool:
        return m_Payload.boolean ? 1 : 0;
    case Int:
        return m_Payload.int32;
    case Int64:
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(m_Payload.int64)));
    case Double:
        return Truncate<int32_t>(m_Payload.real, defaultValue);
    case None:
        break;
    }
    return defaultValue;
}

int64_t SettingsValue::ToInt64(int64_t defaultValue) const {
    if (m_Null)
        return defaultValue;
    switch (m_Kind) {
    case String: {
        int64_t value = 0;
        if (ParseInt64(m_Payload.text->text, value))
            return value;
        double real = static_cast<double>(defaultValue);
        return ParseDouble(m_Payload.text->text, real) ? Truncate<int64_t>(real, defaultValue) : defaultValue;
    }
    case Bool:
        return m_Payload.boolean ? 1 : 0;
    case Int:
        return m_Payload.int32;
    case Int64:
        return m_Payload.int64;
    case Double:
        return Truncate<int64_t>(m_Payload.real, defaultValue);
    case None:
        break;
    }
    return defaultValue;
}

bool SettingsValue::ToBool(bool defaultValue) const {
    if (m_Null)
        return defaultValue;
    switch (m_Kind) {
    case String:
        return TextToBool(m_Payload.text->text);
    case Bool:
        return m_Payload.boolean;
    case Int:
        return m_Payload.int32 != 0;
    case Int64:
        return m_Payload.int64 != 0;
    case Double:
        return m_Payload.real != 0.0;
    case None:
        break;
    }
    return defaultValue;
}

} // namespace Vantel
