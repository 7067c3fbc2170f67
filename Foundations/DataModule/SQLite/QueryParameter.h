#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvane::DataModule::SQLiteModule {

// One value a Query binds to a "?" of its statement: NULL, an integer, a real or a text. Values
// from records and callers reach SQL only this way, never spliced into the statement's text. A
// yes/no value has no form of its own: the stores keep it as a text of their choosing.
class QueryParameter {
public:
    enum class Kind { Null, Integer, Real, Text };

    QueryParameter() = default;
    QueryParameter(std::nullptr_t) {}
    QueryParameter(int value) : m_Kind(Kind::Integer), m_Integer(value) {}
    QueryParameter(int64_t value) : m_Kind(Kind::Integer), m_Integer(value) {}
    QueryParameter(double value) : m_Kind(Kind::Real), m_Real(value) {}
    QueryParameter(std::string text) : m_Kind(Kind::Text), m_Text(std::move(text)) {}
    QueryParameter(const char* text) : m_Kind(Kind::Text), m_Text(text != nullptr ? text : "") {}
    QueryParameter(bool) = delete;

    Kind GetKind() const { return m_Kind; }
    int64_t GetInteger() const { return m_Integer; }
    double GetReal() const { return m_Real; }
    const std::string& GetText() const { return m_Text; }

private:
    Kind m_Kind = Kind::Null;
    int64_t m_Integer = 0;
    double m_Real = 0.0;
    std::string m_Text;
};

} // namespace Orvane::DataModule::SQLiteModule
