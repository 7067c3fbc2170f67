#pragma once

#include <cstdint>
#include <string>

namespace Vantel {

// One typed settings value. A String shares its text between copies; the count is a plain integer
// because values, like the stores they come from, are used from one thread at a time.
class SettingsValue {
public:
    enum Kind { String = 0, Bool = 1, Int = 2, Int64 = 3, Double = 4, None = 5 };

    SettingsValue();
    explicit SettingsValue(const std::string& text);
    explicit SettingsValue(const char* text);
    explicit SettingsValue(bool value);
    explicit SettingsValue(int32_t value);
    explicit SettingsValue(int64_t value);
    explicit SettingsValue(double value);
    // A value standing for nothing that keeps the given kind.
    static SettingsValue Null(Kind kind);

    SettingsValue(const SettingsValue& other);
    SettingsValue& operator=(const SettingsValue& other);
    ~SettingsValue();

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Null; }

    // Conversions to what the caller asks for; a null value, or text that does not convert,
    // gives the default.
    std::string ToString(const std::string& defaultValue) const;
    double ToDouble(double defaultValue) const;
    int32_t ToInt(int32_t defaultValue) const;
    int64_t ToInt64(int64_t defaultValue) const;
    bool ToBool(bool defaultValue) const;

    // Number texts of the settings store: parsing succeeds only when the whole text is the number
    // (leading white space allowed, "." as decimal point); doubles are written with 17
    // significant digits.
    static bool ParseInt(const std::string& text, int32_t& value);
    static bool ParseInt64(const std::string& text, int64_t& value);
    static bool ParseDouble(const std::string& text, double& value);
    static std::string DoubleToText(double value);

private:
    struct SharedText {
        int32_t count;
        std::string text;
    };

    void Release();

    union Payload {
        SharedText* text;
        bool boolean;
        int32_t int32;
        int64_t int64;
        double real;
    } m_Payload;
    Kind m_Kind;
    bool m_Null;
};

} // namespace Vantel
