/*
 * Checks the XML report of imported items: its exact beginning, the type names, the escaping and
 * the gathering of several imports in one shared log. Most comparisons pass both sides through
 * Canonical, so that only content and order count and not the spelling of the XML. Properties that
 * this would hide, such as line breaks and escapes, are tested on the raw text.
 */
#include "DataSources/IOWrapperText.h"
#include "DataSources/TarvosLog.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "TarvosClient/StatusInfo.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>
#include <string>

namespace {

const char* const Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

// The document in one form whatever its white space, attribute spacing or empty-element tags: two
// reports are the same when their forms are.
std::string Canonical(const std::string& xml) {
    pugi::xml_document document;
    // Text that doesn't parse comes back with a prefix, so it can't equal the form of a valid
    // report and the failure message shows it.
    if (!document.load_string(xml.c_str(), pugi::parse_default | pugi::parse_declaration))
        return "not XML: " + xml;
    std::ostringstream text;
    // The flag keeps pugixml from adding a declaration of its own; one that was read is still
    // written. Without it the form of a lone Item would begin with a declaration and could not be
    // found inside a whole report.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

TEST(ImportReport, EmptyReportIsDeclarationAndEmptyRoot) {
    TarvosLog log;
    const std::string xml = log.ToXml().utf8_string();
    EXPECT_EQ(xml.rfind(Declaration, 0), 0u) << xml;
    EXPECT_EQ(Canonical(std::string(Declaration) + "<importedResult></importedResult>"), Canonical(xml));
    EXPECT_EQ(xml.find('\n'), std::string::npos) << xml;
}

TEST(ImportReport, ItemsRenderInOrderWithTheirTypeNames) {
    struct Case {
        TarvosLogItemType type;
        const char* name;
    };
    // Types 0 to 5 have names. 9 and -1 have none, and their items must still appear, with an
    // empty type.
    const Case cases[] = {{0, "volume"},         {1, "study"}, {2, "analysis3d"}, {3, "presentationstate"},
                          {4, "image"},          {5, "crosssection"}, {9, ""},    {-1, ""}};
    TarvosLog log;
    std::string expected = std::string(Declaration) + "<importedResult>";
    for (const Case& c : cases) {
        log.Add(TarvosLogItem(c.type, "0", "ok", "/p", "7"));
        // The space before the equals sign is valid XML and disappears in Canonical. The order of
        // the attributes does not, so it has to match.
        expected += std::string("<Item type=\"") + c.name +
                    "\" errorCode=\"0\" errorMessage =\"ok\" fullPath=\"/p\" instanceInternalID=\"7\"/>";
    }
    expected += "</importedResult>";
    const std::string xml = log.ToXml().utf8_string();
    EXPECT_EQ(xml.rfind(Declaration, 0), 0u) << xml;
    EXPECT_EQ(Canonical(expected), Canonical(xml));
    EXPECT_EQ(xml.find('\n'), std::string::npos) << xml;
}

TEST(ImportReport, HostileMessageAndPathAreEscapedAndTheReportParses) {
    TarvosLog log;
    log.Add(TarvosLogItem(4, "12", "quote \" amp & lt < gt >", "/a&b/\"c\".dcm", "<id>"));
    const std::string xml = log.ToXml().utf8_string();
    // ">" may stand as it is in an attribute; the others must not.
    EXPECT_NE(std::string::npos, xml.find("errorMessage=\"quote &quot; amp &amp; lt &lt; gt "));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(xml.c_str()));
    // In pugixml a missing child gives an empty node whose attributes read as "", so a wrong
    // structure fails the comparisons below instead of crashing.
    const pugi::xml_node item = document.child("importedResult").child("Item");
    EXPECT_STREQ("quote \" amp & lt < gt >", item.attribute("errorMessage").value());
    EXPECT_STREQ("/a&b/\"c\".dcm", item.attribute("fullPath").value());
    EXPECT_STREQ("<id>", item.attribute("instanceInternalID").value());
    if (OrvaneTest::HaveTool("xmllint")) {
        OrvaneTest::ScopedTempDir folder;
        OrvaneTest::WriteFile(folder.File("report.xml"), xml);
        EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", folder.File("report.xml")}).Succeeded());
    }
}

TEST(ImportReport, ProcessReportKeepsEveryImportOfTheRun) {
    TarvosLog& report = TarvosLog::GetImportReport();
    // The log is shared by the process, so items left by other code would otherwise appear in the
    // reports below.
    report.Clear();
    IOWrapper::ReportImportResult(
        0, TarvosHelper::StatusInfo("<vantel><status code=\"1050\" message=\"already there\"/></vantel>"), "/v",
        "11");
    const std::string first = report.ToXml().utf8_string();
    // An empty status must still be reported: it expects error code -1 under the name of type 5.
    IOWrapper::ReportImportResult(5, TarvosHelper::StatusInfo(), "", "");
    const std::string second = report.ToXml().utf8_string();
    EXPECT_NE(std::string::npos, Canonical(first).find(Canonical(
                                     "<Item type=\"volume\" errorCode=\"1050\" errorMessage=\"already there\" "
                                     "fullPath=\"/v\" instanceInternalID=\"11\"/>")));
    // The first import has to be present in the second report too, since reporting adds to the log
    // and doesn't replace it.
    EXPECT_NE(std::string::npos, second.find("type=\"volume\" errorCode=\"1050\""));
    EXPECT_NE(std::string::npos, second.find("type=\"crosssection\" errorCode=\"-1\""));
    report.Clear();
}

} // namespace
