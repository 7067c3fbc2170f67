/*
 * Writes a document into a temporary folder and has the xmllint program check or query that file.
 */
#include "XmlLint.h"

#include "ExternalTool.h"

bool XmlLint::Available() {
    return OrvaneTest::HaveTool("xmllint");
}

// The path is taken from m_Folder, which therefore has to be declared before m_File.
XmlLint::XmlLint(const std::string& document) : m_File(m_Folder.File("document.xml")) {
    OrvaneTest::WriteFile(m_File, document);
}

bool XmlLint::WellFormed() const {
    return OrvaneTest::RunTool({"xmllint", "--noout", m_File}).Succeeded();
}

// xmllint ends the string with a line feed of its own.
std::string XmlLint::String(const std::string& xpath) const {
    const OrvaneTest::ToolResult result =
        OrvaneTest::RunTool({"xmllint", "--xpath", "string(" + xpath + ")", m_File});
    // The marker keeps a failed run from passing for an empty value.
    std::string text = result.Succeeded() ? result.output : "<xmllint failed>";
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}
