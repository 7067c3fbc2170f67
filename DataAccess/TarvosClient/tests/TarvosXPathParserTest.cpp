#include "TarvosClient/TarvosXPathParser.h"

#include <gtest/gtest.h>

#include <exception>
#include <iterator>
#include <string>
#include <vector>

#include "XmlLint.h"

using TarvosHelper::TarvosXPathParser;

namespace {

const char kInternalId[] = "/vantel/volume/parameter[@key='internal_id']";
const char kPathType[] = "/vantel/volume/parameter[@key='path_type']";
const char kValue[] = "/vantel/volume/parameter[@key='value']";

} // namespace

TEST(ParameterDocument, ANewRequestIsOneLine) {
    EXPECT_EQ(TarvosXPathParser().ToString(), "<vantel type=\"request\" version=\"1.0\" />\n");
}

TEST(ParameterDocument, PrintsOneElementALineIndentedByTabs) {
    TarvosXPathParser document;
    ASSERT_TRUE(document.SetValue(kInternalId, "4711"));
    ASSERT_TRUE(document.SetValue(kPathType, "thumbnail"));
    EXPECT_EQ(document.ToString(), "<vantel type=\"request\" version=\"1.0\">\n"
                                   "\t<volume>\n"
                                   "\t\t<parameter key=\"internal_id\" value=\"4711\" />\n"
                                   "\t\t<parameter key=\"path_type\" value=\"thumbnail\" />\n"
                                   "\t</volume>\n"
                                   "</vantel>\n");
}

// What each kind of value looks like in the document, and that it reads back unchanged from the print.
TEST(ParameterDocument, ValuesTravelAsAttributesOrCdata) {
    struct Case {
        const char* value;
        const char* line; // the parameter's line without its indent
    };
    const Case cases[] = {
        {"<a x=\"1\"/>", "<parameter key=\"value\"><![CDATA[<a x=\"1\"/>]]></parameter>"},
        {" <a/>", "<parameter key=\"value\" value=\" &lt;a/>\" />"},
        {"one\ntwo", "<parameter key=\"value\" value=\"one&#10;two\" />"},
        {"cr\r tab\t", "<parameter key=\"value\" value=\"cr&#13; tab&#09;\" />"},
        {"a&b \"q\" 'p'", "<parameter key=\"value\" value=\"a&amp;b &quot;q&quot; 'p'\" />"},
        {"<a>]]></a>", "<parameter key=\"value\"><![CDATA[<a>]]]]><![CDATA[></a>]]></parameter>"},
        {"", "<parameter key=\"value\" value=\"\" />"},
        {"Z\xC3\xA4hne", "<parameter key=\"value\" value=\"Z\xC3\xA4hne\" />"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TarvosXPathParser document;
        ASSERT_TRUE(document.SetValue(kValue, c.value));
        EXPECT_EQ(document.GetValue(kValue), c.value);
        const std::string text = document.ToString();
        EXPECT_NE(text.find("\n\t\t" + std::string(c.line) + "\n"), std::string::npos) << text;
        EXPECT_EQ(TarvosXPathParser(text).GetValue(kValue), c.value) << text;
    }
}

TEST(ParameterDocument, SetValueTakesOnlyThreeStepPathsWithAQuotedKey) {
    struct Case {
        const char* path;
        bool accepted;
    };
    const Case cases[] = {
        {"/vantel/volume/parameter[@key='internal_id']", true},
        {"vantel/volume/parameter[@key='internal_id']", true},
        {"//vantel//volume/parameter[@key='internal_id']", true},
        {"/vantel/volume/parameter[key='internal_id']", true},
        {"/vantel/volume/parameter[@key='internal_id']/value", false},
        {"/vantel/parameter[@key='internal_id']", false},
        {"/vantel/volume/parameter", false},
        {"/vantel/volume/[@key='internal_id']", false},
        {"/vantel/volume/parameter[@key=internal_id]", false},
        {"/vantel/volume/parameter[@key='']", false},
        {"/vantel/volume/parameter[@key='it's']", false},
        {"/vantel/volume/parameter[@key='a'][@value='b']", false},
        {"/vantel/vol ume/parameter[@key='internal_id']", false},
        {"/vantel/1volume/parameter[@key='internal_id']", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        TarvosXPathParser document;
        const std::string before = document.ToString();
        EXPECT_EQ(document.SetValue(c.path, "4711"), c.accepted);
        if (c.accepted)
            EXPECT_EQ(document.GetValue(kInternalId), "4711");
        else
            EXPECT_EQ(document.ToString(), before) << "a refused path must leave the document as it was";
    }
}

// Such a value would be printed as a character reference that XML readers refuse, losing the whole
// request at the server.
TEST(ParameterDocument, RefusesValuesAnXmlDocumentCannotCarry) {
    for (const std::string& value :
         {std::string("a\x01"), std::string("nul\0byte", 8), std::string("<a>\x1f</a>"),
          std::string("Latin-1 \xE4"), std::string("\xC0\xAF"), std::string("\xED\xA0\x80"),
          std::string("\xEF\xBF\xBF")}) {
        SCOPED_TRACE(testing::PrintToString(value));
        TarvosXPathParser document;
        EXPECT_FALSE(document.SetValue(kValue, value));
        EXPECT_FALSE(document.SetValue("/vantel/volume/parameter[@key='" + value + "']", "v"));
        EXPECT_EQ(document.ToString(), TarvosXPathParser().ToString());
    }
    TarvosXPathParser document;
    EXPECT_TRUE(document.SetValue(kValue, "tab\t lf\n cr\r \xF0\x9F\xA6\xB7"));
}

TEST(ParameterDocument, AKeySetTwiceGivesTwoParametersAndReadsTheFirst) {
    TarvosXPathParser document;
    ASSERT_TRUE(document.SetValue(kInternalId, "first"));
    ASSERT_TRUE(document.SetValue(kPathType, "all"));
    ASSERT_TRUE(document.SetValue(kInternalId, "second"));
    EXPECT_EQ(document.GetValue(kInternalId), "first");
    EXPECT_EQ(document.GetValueList(kInternalId), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(document.ToString(), "<vantel type=\"request\" version=\"1.0\">\n"
                                   "\t<volume>\n"
                                   "\t\t<parameter key=\"internal_id\" value=\"first\" />\n"
                                   "\t\t<parameter key=\"path_type\" value=\"all\" />\n"
                                   "\t\t<parameter key=\"internal_id\" value=\"second\" />\n"
                                   "\t</volume>\n"
                                   "</vantel>\n");
}

TEST(ParameterDocument, ListsKeepTheirOrderAndStopAtARefusedEntry) {
    TarvosXPathParser document;
    EXPECT_TRUE(document.SetValueList(kValue, {}));
    EXPECT_EQ(document.ToString(), TarvosXPathParser().ToString());
    EXPECT_TRUE(document.SetValueList(kValue, {"c", "<b/>", "a"}));
    EXPECT_FALSE(document.SetValueList(kValue, {"d", "bad\x02", "e"}));
    EXPECT_EQ(document.GetValueList(kValue), (std::vector<std::string>{"c", "<b/>", "a", "d"}));
    EXPECT_TRUE(document.GetValueList("/vantel/volume/parameter[@key='missing']").empty());
}

// Answers of the server, read as they come.
TEST(ParameterDocument, ReadsValueAttributesAndCdataButNeverPlainText) {
    const TarvosXPathParser answer(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- an answer -->
<vantel type="answer" version="2.3">
  <status code="0" message="OK"/>
  <analysis3d>
    <parameter key="internal_id" value="a1"/>
    <parameter key="internal_id" value="a&#10;2&amp;"/>
    <parameter key="internal_id"><![CDATA[<x/>]]></parameter>
    <parameter key="internal_id">plain text</parameter>
    <parameter key="name" value="tab	and
line"/>
  </analysis3d>
</vantel>)");
    const char kId[] = "/vantel/analysis3d/parameter[@key='internal_id']";
    EXPECT_EQ(answer.GetValue(kId), "a1");
    EXPECT_EQ(answer.GetValueList(kId), (std::vector<std::string>{"a1", "a\n2&", "<x/>", ""}));
    // Literal tabs and line ends in an attribute are blanks to every XML reader.
    EXPECT_EQ(answer.GetValue("/vantel/analysis3d/parameter[@key='name']"), "tab and line");
    EXPECT_EQ(answer.GetValue("/vantel/analysis3d/parameter[@key='missing']"), "");
    EXPECT_EQ(answer.GetValue("/vantel/status"), "");
    EXPECT_EQ(answer.GetValueList("//parameter[@key='internal_id'] | /vantel/status").size(), 5u);
    // The root attributes are the answer's; declaration and comment are gone.
    EXPECT_EQ(answer.ToString().rfind("<vantel type=\"answer\" version=\"2.3\">\n\t<status ", 0), 0u);
}

TEST(ParameterDocument, AnXPathThatDoesNotCompileThrows) {
    const TarvosXPathParser document;
    EXPECT_THROW(document.GetValue("/vantel/["), std::exception);
    EXPECT_THROW(document.GetValueList("count(/vantel)"), std::exception);
}

TEST(ParameterDocument, AMalformedTextKeepsWhatWasReadBeforeTheFault) {
    TarvosXPathParser document(
        "<vantel><volume><parameter key=\"internal_id\" value=\"v1\"/><parameter key=");
    EXPECT_EQ(document.GetValue(kInternalId), "v1");

    document.FromString("");
    EXPECT_EQ(document.ToString(), "");
    EXPECT_EQ(document.GetValue(kInternalId), "");
    ASSERT_TRUE(document.SetValue(kInternalId, "v2"));
    EXPECT_EQ(document.ToString(), "<vantel>\n"
                                   "\t<volume>\n"
                                   "\t\t<parameter key=\"internal_id\" value=\"v2\" />\n"
                                   "\t</volume>\n"
                                   "</vantel>\n");
}

// A character no XML text can hold ends what is read of an answer, as any other fault does: the XML
// library had decoded "&#0;" into a NUL that cut its value there and read on ("t&#0;u" read "t" with the
// parameters after it), and its print of "<r>&#0;</r>" read back as another document. Where the
// library decodes no reference (a CDATA section, a comment), and for the characters XML allows, the
// answer reads whole. Every print reads back as itself.
TEST(ParameterDocument, ACharacterNoXmlTextCanHoldEndsWhatIsReadOfTheAnswer) {
    const auto answer = [](const std::string& value) {
        return "<vantel><volume><parameter key=\"first\" value=\"1\"/><parameter key=\"value\" value=\"" +
               value + "\"/><parameter key=\"last\" value=\"2\"/></volume></vantel>";
    };
    const char kLast[] = "/vantel/volume/parameter[@key='last']";
    const struct {
        std::string text;
        const char* value; // null when the answer stops in it
    } cases[] = {
        {answer("t&#0;u"), nullptr},
        {answer("t&#x0;u"), nullptr},
        {answer("t&#00000;u"), nullptr},
        {answer("t&#4294967296;u"), nullptr},
        {answer("t&#1;u"), nullptr},
        {answer("t&#x1F;u"), nullptr},
        {answer("t&#xD800;u"), nullptr},
        {answer("t&#xFFFE;u"), nullptr},
        {answer("t&#x110000;u"), nullptr},
        {answer(std::string("t\x01u")), nullptr},
        {answer(std::string("t\0u", 3)), nullptr},
        {answer("t\xEF\xBF\xBFu"), nullptr},
        {answer("t&#9;u&#10;v&#13;w"), "t\tu\nv\rw"},
        {answer("&#x4E2D;&#20013;&#x1F9B7;"), "\xE4\xB8\xAD\xE4\xB8\xAD\xF0\x9F\xA6\xB7"},
        {answer("t&#;u&#x;v&#X41;"), "t&#;u&#x;v&#X41;"},
        {answer("t&amp;#0;u"), "t&#0;u"},
        {"<vantel><!-- &#0; --><volume><parameter key=\"first\" value=\"1\"/><parameter key=\"value\">"
         "<![CDATA[<a>&#0;</a>]]></parameter><parameter key=\"last\" value=\"2\"/></volume></vantel>",
         "<a>&#0;</a>"},
        {"<?pi &#0;?>" + answer("v"), "v"},
        // What only looks like the start of a section, in an attribute value, starts none (found by the
        // fuzz target).
        {"<vantel><volume><parameter key=\"first\" value=\"1\"/><parameter key=\"value\" "
         "value=\"a<![CDATA[b\"/>"
         "t&#14;<parameter key=\"last\" value=\"2\"/></volume></vantel>",
         nullptr},
        {"<vantel><volume><parameter key=\"first\" value=\"1\"/><parameter key=\"value\" value=\"<!--\"/>"
         "<parameter key=\"last\" value=\"&#0;\"/></volume></vantel>",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const TarvosXPathParser read(c.text);
        EXPECT_EQ(read.GetValue("/vantel/volume/parameter[@key='first']"), "1");
        if (c.value == nullptr) {
            EXPECT_EQ(read.GetValue(kLast), "");
            EXPECT_EQ(read.GetValue(kValue).find('u'), std::string::npos) << read.GetValue(kValue);
        } else {
            EXPECT_EQ(read.GetValue(kValue), c.value);
            EXPECT_EQ(read.GetValue(kLast), "2");
        }
        const std::string print = read.ToString();
        EXPECT_EQ(TarvosXPathParser(print).ToString(), print);
    }
    // The example the fault was seen with.
    const std::string print = TarvosXPathParser("<r>&#0;</r>").ToString();
    EXPECT_EQ(TarvosXPathParser(print).ToString(), print);
}

// Plain text is never a value, but an answer's print must read back as the answer: a text of white space
// alone or a carriage return written as a reference had read as a text that the print writes as it is, and
// a read drops such a text and turns the carriage return into a line feed (found by the fuzz target:
// "<r>&#9;</r>" printed "<r>\t</r>", which read back as "<r />"). Such texts read as the print reads them,
// and so does a value behind one.
TEST(ParameterDocument, AnAnswerReadsAsItsPrintReadsBack) {
    const struct {
        const char* text;
        const char* print;
    } cases[] = {
        {"<r>&#9;</r>", "<r />\n"},
        {"<r>&#32;&#10;&#13;</r>", "<r />\n"},
        {"<r>&#13;a</r>", "<r>\na</r>\n"},
        {"<r>a&#13;&#10;b&#13;</r>", "<r>a\nb\n</r>\n"},
        {"<r><![CDATA[x]]>&#10;</r>", "<r><![CDATA[x]]></r>\n"},
        {"<r><![CDATA[a]]>&#13;<![CDATA[b]]></r>", "<r><![CDATA[a]]><![CDATA[b]]></r>\n"},
        {"<r>a&#9;</r>", "<r>a\t</r>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string print = TarvosXPathParser(c.text).ToString();
        EXPECT_EQ(print, c.print);
        EXPECT_EQ(TarvosXPathParser(print).ToString(), print);
    }
    const TarvosXPathParser answer(
        "<vantel><volume><parameter key=\"internal_id\">&#32;<![CDATA[<x/>]]></parameter></volume></vantel>");
    EXPECT_EQ(answer.GetValue(kInternalId), "<x/>");
    EXPECT_EQ(TarvosXPathParser(answer.ToString()).GetValue(kInternalId), "<x/>");
}

// xmllint reads every document we print, and finds in it the values we read.
TEST(ParameterDocument, XmllintReadsTheValuesWeWrite) {
    if (!XmlLint::Available())
        GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    const std::string values[] = {"4711",
                                  " <a/>",
                                  "one\ntwo",
                                  "cr\r tab\t",
                                  "a&b \"q\" 'p'",
                                  "<a>\n</a>",
                                  "<a>]]></a>",
                                  "",
                                  "Z\xC3\xA4hne \xE4\xB8\xAD"};
    TarvosXPathParser document;
    for (const std::string& value : values)
        ASSERT_TRUE(document.SetValue(kValue, value));
    ASSERT_TRUE(document.SetValue("/vantel/series/parameter[@key='modality']", "CT"));
    const XmlLint lint(document.ToString());
    ASSERT_TRUE(lint.WellFormed()) << document.ToString();
    EXPECT_EQ(lint.String("/vantel/@type"), "request");
    EXPECT_EQ(lint.String("count(/vantel/volume/parameter)"), std::to_string(std::size(values)));
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const std::string node = "/vantel/volume/parameter[" + std::to_string(i + 1) + "]";
        const std::string attribute = lint.String("count(" + node + "/@value)") == "1" ? "/@value" : "";
        EXPECT_EQ(lint.String(node + attribute), values[i]) << node;
        EXPECT_EQ(document.GetValueList(kValue).at(i), values[i]);
    }
    EXPECT_EQ(lint.String("/vantel/series/parameter[@key='modality']/@value"), "CT");
}
