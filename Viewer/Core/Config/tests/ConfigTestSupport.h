#pragma once

#include "Core/Config/VeloConfigPaths.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace VeloTest {

// Every test on stores of its own: registry hives in a fresh folder, and a process-wide
// configuration opened anew on them (for a program in the fixture's folder, where no INI file lies
// unless the test puts one there), replaced again at the end.
class FreshStores : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the process-wide configuration again for a program in ProgramFolder(), after a test put
    // INI files there.
    void Reopen();
    VeloConfigPaths& Paths() { return VeloConfigPaths::GetInstance(); }
    const std::string& ProgramFolder() const { return m_Program; }
    std::string File(const std::string& name) const { return m_Dir.File(name); }

    // A value as the stores hold it, looked up from the store's root by a "/"-separated path; empty
    // when missing.
    std::string Stored(bool local, const std::string& path);
    bool IsStored(bool local, const std::string& path);
    // Empties both stores.
    void ClearStores();
    // Stores a text value by its path from the store's root and writes the store out.
    void Put(bool local, const std::string& path, const std::string& value);

private:
    OrvaneTest::ScopedTempDir m_Dir;
    std::string m_Program;
};

// The C library and the C++ global locale of a comma locale for the object's lifetime (the C one
// only when the system has such a locale installed).
class CommaLocales {
public:
    CommaLocales();
    ~CommaLocales();
    CommaLocales(const CommaLocales&) = delete;
    CommaLocales& operator=(const CommaLocales&) = delete;

    // Whether printf-style formatting writes decimals with a comma now.
    bool HaveCLocale() const { return m_HaveCLocale; }

private:
    std::string m_PreviousC;
    bool m_HaveCLocale = false;
    std::locale m_PreviousCpp;
};

} // namespace VeloTest
