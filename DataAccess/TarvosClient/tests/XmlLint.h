#pragma once

#include <string>

#include "ScopedTempDir.h"

// xmllint as the independent judge of the documents we print: a document is written to a file of the
// test's own and checked or queried there.
class XmlLint {
public:
    // Whether xmllint is installed; a test without it skips with a message.
    static bool Available();

    explicit XmlLint(const std::string& document);

    // Whether xmllint reads the document as well-formed XML.
    bool WellFormed() const;
    // The string value of the XPath expression, as xmllint evaluates it.
    std::string String(const std::string& xpath) const;

private:
    OrvaneTest::ScopedTempDir m_Folder;
    std::string m_File;
};
