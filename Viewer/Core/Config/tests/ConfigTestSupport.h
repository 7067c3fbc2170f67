#pragma once

#include "Core/Config/VeloConfigPaths.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class wxXmlNode;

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

// The text of an XML document (UTF-8, with its declaration) whose root is the element.
std::string XmlText(std::unique_ptr<wxXmlNode> root);
// The root element of a document text, detached from its document; null when the text does not
// parse.
std::unique_ptr<wxXmlNode> ParseXml(const std::string& text);
// The element as it comes back from its document's text: what a reader of the written file gets.
std::unique_ptr<wxXmlNode> ThroughText(std::unique_ptr<wxXmlNode> element);

// Makes the toolkit's colour names known without starting the GUI toolkit (as the program's start-up
// does): colours are then written and read by their names, as in the program.
void UseColourNames();

} // namespace VeloTest
