#pragma once

#include <locale>
#include <string>

namespace OrvaneTest {

// A locale like the German one: "," as the decimal separator and, when asked, "." between groups of
// three digits. Built from a facet, so tests need no system locale.
struct CommaNumpunct : std::numpunct<char> {
    explicit CommaNumpunct(bool grouping) : m_Grouping(grouping) {}
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return m_Grouping ? "\3" : ""; }
    bool m_Grouping;
};

inline std::locale CommaLocale(bool grouping) {
    return std::locale(std::locale::classic(), new CommaNumpunct(grouping));
}

// The process's global C++ locale for the object's lifetime (streams made meanwhile take it).
class GlobalLocale {
public:
    explicit GlobalLocale(const std::locale& locale) : m_Previous(std::locale::global(locale)) {}
    ~GlobalLocale() { std::locale::global(m_Previous); }
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;

private:
    std::locale m_Previous;
};

} // namespace OrvaneTest
