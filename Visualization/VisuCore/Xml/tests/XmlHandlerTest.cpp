/*
 * These tests drive XML reading, querying, editing and writing through pugixml nodes. Most build a
 * handler from a text, wrap it in an accessor to reach the root node or an XPath match, then
 * compare values read from the nodes or the text written from them. Edits made through an accessor
 * show up in the handler's own output, so both work on one document. Two tests go further: one
 * passes a written file to xmllint, the other runs on a small-stack thread and reports through
 * globals read after the join.
 */
#include "VisuCore/Xml/TextWrapping.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <clocale>
#include <string>

namespace {

using VisuUtils::XmlHandler;
using VisuUtils::XmlHandlerAccessor;

// The second View carries the awkward cases: posX is present but no number, posY and the sizes are
// absent, and shown is a digit instead of a word. The comment ahead of the root and the escaped
// ampersand test root lookup and entity decoding.
const std::string LayoutText =
    "<?xml version=\"1.0\"?>\n<!-- saved layout -->\n"
    "<LayoutDescription version=\"1.000000\"><LayoutType type=\"LYT_3DACS\"/>"
    "<Group><View type=\"PL_X\" posX=\"0.5\" posY=\"0.5\" sizeX=\"0.5\" sizeY=\"0.5\" shown=\"yes\"/>"
    "<View type=\"PL_Y\" posX=\"abc\" shown=\"0\"/></Group>"
    "<Layers><Layer name=\"index\" id=\"0\"><GraphicObject type=\"text\" value=\"12 &amp; 13\"/></Layer></Layers>"
    "</LayoutDescription>";

// Two texts hold the same tree when their canonical forms agree.
std::string Canonical(const std::string& text) {
    // The handler owns the parsed tree, so it has to live until the text has been produced. The
    // result keeps the trailing NUL that NodeToString adds.
    XmlHandler handler(text);
    return VisuUtils::NodeToString(XmlHandlerAccessor(handler).GetRootNode());
}

TEST(XmlHandler, ANodeTextEndsWithNulAndParsesBackToTheSameTree) {
    XmlHandler handler(LayoutText);
    const std::string text = VisuUtils::NodeToString(XmlHandlerAccessor(handler).GetRootNode());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\0');
    EXPECT_EQ(text.find("<?xml"), std::string::npos);
    EXPECT_NE(text.find("\n\t<LayoutType"), std::string::npos);
    // Reading the written text and writing it again must give the same bytes, the closing NUL
    // included, so indentation does not pile up from one pass to the next.
    EXPECT_EQ(Canonical(text), text);

    XmlHandler again(text);
    XmlHandlerAccessor accessor(again);
    EXPECT_STREQ(accessor.SelectNode("//GraphicObject[@type='text']").attribute("value").value(), "12 & 13");
    EXPECT_EQ(std::string(accessor.GetRootNode().name()), "LayoutDescription");
}

TEST(XmlHandler, TheDocumentTextStartsWithTheDeclaration) {
    XmlHandler handler;
    XmlHandlerAccessor accessor(handler);
    // The element is added through the accessor but written by the handler, which shows that the
    // accessor edits the handler's document and not a copy.
    accessor.GetDocument().append_child("VolumeContext").append_attribute("version") = "2";
    const std::string text = handler.DocumentToString();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_EQ(text.back(), '\0');
    XmlHandler again(text);
    EXPECT_STREQ(XmlHandlerAccessor(again).GetRootNode().name(), "VolumeContext");
}

TEST(XmlHandler, SelectionsOnBadTextOrQueriesComeBackEmpty) {
    // Group is never closed, so the end tag does not match the open element.
    XmlHandler broken("<LayoutDescription><Group></LayoutDescription>");
    XmlHandler empty("");
    XmlHandler good(LayoutText);
    EXPECT_FALSE(XmlHandlerAccessor(empty).SelectNode("//Group"));
    EXPECT_FALSE(XmlHandlerAccessor(empty).GetRootNode());
    EXPECT_FALSE(XmlHandlerAccessor(good).SelectNode("//Color"));
    // A query built from a name holding a quote is no XPath.
    EXPECT_FALSE(XmlHandlerAccessor(good).SelectNode("//Layer[@name='it's']"));
    // The same kind of query with a well-formed predicate does match, so the empty results above
    // come from the name or the quote and not from the query style.
    EXPECT_TRUE(XmlHandlerAccessor(good).SelectNode("//Layer[@id='0']"));
    // The result is left unchecked on purpose of scope: the call only has to return, whatever part
    // of the malformed text the parser kept.
    XmlHandlerAccessor(broken).SelectNode("//Group");
}

TEST(XmlHandler, TheTextIsReadUpToItsFirstNul) {
    // The explicit length 9 covers 4 characters, the NUL and 4 more; without it the string would
    // be built only up to the NUL and B would never reach the handler.
    XmlHandler handler(std::string("<A/>\0<B/>", 9));
    EXPECT_STREQ(XmlHandlerAccessor(handler).GetRootNode().name(), "A");
    // A null node gives a truly empty string, without the NUL that ends other results.
    EXPECT_EQ(VisuUtils::NodeToString(pugi::xml_node()), "");
}

TEST(XmlAttributes, ReadWithDefaultsAndLenientValues) {
    XmlHandler handler(LayoutText);
    XmlHandlerAccessor accessor(handler);
    const pugi::xml_node x = accessor.SelectNode("//View[@type='PL_X']");
    const pugi::xml_node y = accessor.SelectNode("//View[@type='PL_Y']");
    EXPECT_EQ(VisuUtils::ReadDoubleAttribute(x.attribute("posX"), 7.0), 0.5);
    // The default 7.0 applies only to a missing attribute. Present but unreadable text such as
    // "abc" gives 0.0, while the absent posY on the next line gives 7.0.
    EXPECT_EQ(VisuUtils::ReadDoubleAttribute(y.attribute("posX"), 7.0), 0.0);
    EXPECT_EQ(VisuUtils::ReadDoubleAttribute(y.attribute("posY"), 7.0), 7.0);
    EXPECT_TRUE(VisuUtils::ReadBoolAttribute(x.attribute("shown"), false));
    EXPECT_FALSE(VisuUtils::ReadBoolAttribute(y.attribute("shown"), true));
    EXPECT_TRUE(VisuUtils::ReadBoolAttribute(y.attribute("absent"), true));

    double size = 3.0;
    // The target starts at 3.0, so ending at 1.0 proves that an absent attribute overwrites it
    // with the default instead of leaving it alone.
    VisuUtils::ReadNamedDoubleAttribute(y, "sizeX", size, 1.0);
    EXPECT_EQ(size, 1.0);
    VisuUtils::ReadNamedDoubleAttribute(x, "sizeY", size, 1.0);
    EXPECT_EQ(size, 0.5);
    bool shown = false;
    VisuUtils::ReadNamedBoolAttribute(x, "shown", shown, false);
    EXPECT_TRUE(shown);
    // The flag is still true from the read above, so false can only come from the default.
    VisuUtils::ReadNamedBoolAttribute(x, "absent", shown, false);
    EXPECT_FALSE(shown);
}

TEST(XmlAttributes, BooleansFollowTheFirstCharacter) {
    const struct {
        const char* value;
        bool expected;
    } values[] = {{"1", true}, {"True", true}, {"Yes", true}, {"t", true}, {"yes", true}, {"0", false},
                  {"no", false}, {"false", false}, {"", false}, {" 1", false}};
    for (const auto& value : values) {
        pugi::xml_document document;
        pugi::xml_attribute attribute = document.append_child("E").append_attribute("b");
        attribute = value.value;
        // The default passed is the opposite of the expected value, so falling back to it would
        // fail. An empty value therefore counts as present and false, and " 1" is false because
        // the leading space is the first character.
        EXPECT_EQ(VisuUtils::ReadBoolAttribute(attribute, !value.expected), value.expected) << value.value;
    }
}

TEST(XmlAttributes, NumbersReadPointOrCommaWhateverTheLocale) {
    pugi::xml_document document;
    pugi::xml_node node = document.append_child("E");
    node.append_attribute("point") = "1.5";
    node.append_attribute("comma") = "2,25";
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The returned pointer may refer to storage that the next setlocale call overwrites, so the
    // name is copied before the locale changes.
    const std::string saved = previous != nullptr ? previous : "C";
    // A locale whose decimal separator is a comma, where one is installed; C otherwise.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const double point = VisuUtils::ReadDoubleAttribute(node.attribute("point"), 0.0);
    const double comma = VisuUtils::ReadDoubleAttribute(node.attribute("comma"), 0.0);
    // The locale is process-wide, so it is put back for later tests once both numbers have been
    // read under the changed one.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(point, 1.5);
    EXPECT_EQ(comma, 2.25);
}

TEST(XmlText, AppendedTextBecomesTheLastChild) {
    XmlHandler handler("<Root><First/></Root>");
    pugi::xml_node root = XmlHandlerAccessor(handler).GetRootNode();
    VisuUtils::AppendXmlText(root, "");
    VisuUtils::AppendXmlText(root, "not xml at all");
    // Only First is counted: neither the empty text nor the plain words added a child, not even a
    // text node.
    EXPECT_EQ(std::distance(root.children().begin(), root.children().end()), 1);
    VisuUtils::AppendXmlText(root, "<?xml version=\"1.0\"?><GraphicObjects count=\"2\"><Measure/></GraphicObjects>");
    EXPECT_STREQ(root.last_child().name(), "GraphicObjects");
    EXPECT_STREQ(root.last_child().first_child().name(), "Measure");
}

TEST(XmlText, WrappingBreaksEveryWidthCharactersAndStrippingUndoesIt) {
    // A break opens the text, follows each full line and closes the whole, so a length that is an
    // exact multiple of the width ends with two breaks. Seven characters leave a short last line
    // and end with one.
    EXPECT_EQ(VisuUtils::WrapText("abcdef", 3), "\nabc\ndef\n\n");
    EXPECT_EQ(VisuUtils::WrapText("abcdefg", 3), "\nabc\ndef\ng\n");
    EXPECT_EQ(VisuUtils::WrapText("", 3), "");
    // Width 0 means no inner breaks, only the opening and closing ones.
    EXPECT_EQ(VisuUtils::WrapText("abc", 0), "\nabc\n");
    EXPECT_EQ(VisuUtils::StripWhitespace(VisuUtils::WrapText("abcdef", 3)), "abcdef");
    EXPECT_EQ(VisuUtils::StripWhitespace(" a\tb\r\nc "), "abc");
    EXPECT_EQ(VisuUtils::StripWhitespace(""), "");
}

TEST(XmlHandler, WrittenDocumentsPassAnIndependentParser) {
    XmlHandler handler(LayoutText);
    XmlHandlerAccessor accessor(handler);
    VisuUtils::AppendXmlText(accessor.GetRootNode(), "<reviewInfo>" + VisuUtils::WrapText("QUJDREVGRw==", 4) +
                                                         "</reviewInfo>");
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    std::string text = handler.DocumentToString();
    // The written text ends with a NUL, which XML does not allow in a file, so it is dropped
    // before xmllint sees it.
    text.pop_back();
    const OrvaneTest::ScopedTempDir folder;
    OrvaneTest::WriteFile(folder.File("layout.xml"), text);
    const OrvaneTest::ToolResult result =
        OrvaneTest::RunTool({"xmllint", "--noout", folder.File("layout.xml")}, OrvaneTest::ToolErrors::Capture);
    EXPECT_TRUE(result.Succeeded()) << result.output;
}

// Runs the work on a thread with a 128 KB stack: a reader or writer that recursed once per level of a
// few thousand would overflow it.
void RunOnSmallStack(void (*work)()) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 128 * 1024);
    pthread_t thread;
    // A failed assertion returns from this function at once, so the join below is never reached
    // with a thread that did not start.
    ASSERT_EQ(pthread_create(
                  &thread, &attributes,
                  [](void* argument) -> void* {
                      reinterpret_cast<void (*)()>(argument)();
                      return nullptr;
                  },
                  reinterpret_cast<void*>(work)),
              0);
    // Joining makes the work's results visible to the caller, which reads the globals only after
    // this returns.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// The work is a plain function pointer and cannot capture, so it hands its results back through
// these two globals.
std::string g_DeepWritten;
bool g_DeepFound = false;

TEST(XmlHandler, ADeeplyNestedDocumentIsReadAndWrittenWithoutRecursion) {
    RunOnSmallStack([] {
        // Indented output grows with the square of the depth: deep enough, no deeper.
        const int depth = 4000;
        std::string text = "<LayoutDescription>";
        for (int i = 0; i < depth; ++i)
            text += "<Group>";
        text += "<View type=\"PL_X\"/>";
        for (int i = 0; i < depth; ++i)
            text += "</Group>";
        text += "</LayoutDescription>";
        XmlHandler handler(text);
        XmlHandlerAccessor accessor(handler);
        g_DeepFound = std::string(accessor.SelectNode("//View").attribute("type").value()) == "PL_X";
        g_DeepWritten = VisuUtils::NodeToString(accessor.GetRootNode());
        // The written text is parsed again into an empty document on the same small stack, so
        // appending is put to the depth test as well as reading and writing.
        XmlHandler copy;
        VisuUtils::AppendXmlText(XmlHandlerAccessor(copy).GetDocument(), g_DeepWritten);
        g_DeepFound = g_DeepFound && XmlHandlerAccessor(copy).SelectNode("//View");
    });
    EXPECT_TRUE(g_DeepFound);
    // With one tab per level, the opening and closing tags of 4000 groups alone take 2 * (1 + ...
    // + 4000) = 16,004,000 tabs, just above the bound of 16,000,000.
    EXPECT_GT(g_DeepWritten.size(), 4000u * 4000u);
}

} // namespace
