// Frames read from template elements, their re-layout, and the text frames' types and texts.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include <tinyxml.h>

#include "FcLib/Data/FCException.h"
#include "FcLib/Data/ImageDataInfo.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamText.h"

using namespace FcLib;

namespace {

// The document and its nodes are destroyed on return, so the root element is cloned and the caller
// owns the copy. Clone returns the node base type, hence the cast.
std::unique_ptr<TiXmlElement> Element(const char* xml) {
    TiXmlDocument doc;
    doc.Parse(xml);
    EXPECT_NE(doc.RootElement(), nullptr) << xml;
    return std::unique_ptr<TiXmlElement>(static_cast<TiXmlElement*>(doc.RootElement()->Clone()));
}

} // namespace

TEST(FrameAttributes, PlaceFollowsTheParentSizeWhereNotGiven) {
    // A missing width comes from the parent, and a missing y puts the frame at the bottom: 270 -
    // 40 = 230, or 0 with alignment TOP. Dx and Dy also serve as width and height. If a size ends
    // up as 0, as with a parent of no size or h='0', the whole rectangle is empty, even where y
    // was given.
    struct Case {
        const char* xml;
        wxSize parent;
        wxRect rect;
    } cases[] = {
        {"<Frame h='40'/>", {190, 270}, {0, 230, 190, 40}},
        {"<Frame h='40' alignment='TOP'/>", {190, 270}, {0, 0, 190, 40}},
        {"<Frame h='40' w='50'/>", {190, 270}, {0, 230, 50, 40}},
        {"<Frame h='40'/>", {0, 0}, {0, 0, 0, 0}},
        {"<Frame x='5' y='6' Dx='70' Dy='80'/>", {0, 0}, {5, 6, 70, 80}},
        {"<Frame x='abc' y='6' w='70' h='0'/>", {0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        ParameterFrame frame;
        // The temporary element lives until the end of this statement, which is long enough for
        // the read.
        frame.ReadFrameAttributes(Element(c.xml).get(), c.parent);
        EXPECT_EQ(frame.GetRect(), c.rect) << c.xml;
    }
}

TEST(FrameAttributes, OnlyFalseClearsEditabilityAndTheTextTypeDecidesAfterwards) {
    ParameterFrameText text(nullptr, nullptr);
    // "False" with a capital still counts as false, whereas "no" in the second read does not and
    // leaves the frame editable.
    text.ReadFrameAttributes(Element("<Frame modeEditable='False' index='4' backgroundColour='#FF0000FF'/>").get(),
                             wxSize());
    EXPECT_FALSE(text.IsModeEditable());
    EXPECT_EQ(text.GetIndex(), 4);
    EXPECT_EQ(ColourText(text.GetBackgroundColour()), "#FF0000FF");
    // The second read on the same frame starts afresh: the colour it does not mention goes back to
    // white instead of staying as the first read left it.
    text.ReadFrameAttributes(Element("<Frame modeEditable='no'/>").get(), wxSize());
    EXPECT_TRUE(text.IsModeEditable());
    EXPECT_EQ(ColourText(text.GetBackgroundColour()), "#FFFFFFFF") << "reset to white";
    // The type set last wins over the attribute: KV makes the frame read-only although it was just
    // read as editable, and DoctorName makes it editable again.
    text.SetTextTypeByName("KV");
    EXPECT_FALSE(text.IsModeEditable());
    text.SetTextTypeByName("DoctorName");
    EXPECT_TRUE(text.IsModeEditable());
}

TEST(TextFrame, KeywordsAreFoundIgnoringCase) {
    ParameterFrameText text(nullptr, nullptr);
    for (const char* name : {"patientname", "PATIENTNAME", "PatientName"}) {
        text.SetTextTypeByName(name);
        EXPECT_EQ(text.GetTextType(), TextPatientName) << name;
    }
    // The name comes back in the keyword's own spelling, whichever case was used to set it.
    EXPECT_EQ(text.GetTextTypeName(), "PatientName");
    // An unknown name falls back to TextNone without an exception, while an unknown type number
    // throws.
    text.SetTextTypeByName("NoSuchKeyword");
    EXPECT_EQ(text.GetTextType(), TextNone);
    EXPECT_EQ(TextTypeFromName("pagenumber"), TextPageNumber);
}

TEST(TextFrame, AnUnknownTypeNumberIsRefusedAndChangesNothing) {
    ParameterFrameText text(nullptr, nullptr);
    // KV is set first because it is not editable, so the checks at the end can show that both the
    // type and the flag outlived the refused calls.
    text.SetTextType(TextKV);
    EXPECT_THROW(text.SetTextType(16), FCException);
    EXPECT_THROW(text.SetTextType(-1), FCException);
    EXPECT_EQ(text.GetTextType(), TextKV);
    EXPECT_FALSE(text.IsModeEditable());
}

TEST(TextFrame, InformationTextsPerType) {
    const double inf = std::numeric_limits<double>::infinity();
    // The values are chosen to show units and rounding: 2500 becomes "2.50 s" (divided by 1000),
    // 7.126 becomes "7.13 mA", and a spacing of 0.0765 mm becomes 76.50 µm. The infinite voltage
    // and the invalid birth date must give a placeholder text instead of a number or a date.
    ImageDataInfo info;
    info.m_PatientDisplayName = "Doe^John";
    info.m_ExposureTime = 2500;
    info.m_KiloVolts = inf;
    info.m_TubeCurrent = 7.126;
    info.m_Zoom = 1.255;
    info.m_Dose = 35.4f;
    info.m_Columns = 640;
    info.m_Rows = 480;
    info.m_PixelSpacingX = 0.0765;
    info.m_SliceDistance = 0.25;
    info.m_SliceThickness = 1.5;
    info.m_StudyDate = wxDateTime(7, wxDateTime::Mar, 2021, 9, 5, 3);
    info.m_BirthDate = wxDateTime();
    struct Case {
        int type;
        wxString text;
    } cases[] = {
        {TextPatientName, "Doe^John"},
        {TextExamDate, "2021-03-07 @ 09:05:03"},
        {TextPatientBirthDate, "Date unavailable"},
        {TextKV, "--- KV"},
        {TextMs, "2.50 s"},
        {TextMA, "7.13 mA"},
        {TextImagePixSize, "size = 640 x 480 pix"},
        {TextPixelSize, wxString::FromUTF8("pixelspace = 76.50 µm/pix ")},
        {TextDoseInformation, wxString::FromUTF8("35  mGy.cm²")},
        {TextInterSliceDistance, "InterSliceDistance = 0.25 mm"},
        {TextSliceThickness, "Slice Thickness = 1.50 mm"},
        {TextImageZoom, "125%"},
        {TextPageNumber, "Page ###"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatInfoText(nullptr, info, c.type), c.text) << c.type;
    // Infinity survives the cast to float, so the dose gets the same "---" as the voltage, with
    // its unit kept.
    info.m_Dose = static_cast<float>(inf);
    EXPECT_EQ(FormatInfoText(nullptr, info, TextDoseInformation), wxString::FromUTF8("---  mGy.cm²"));
    // The numbers just outside the information types throw instead of giving an empty text.
    EXPECT_THROW(FormatInfoText(nullptr, info, 0), FCException);
    EXPECT_THROW(FormatInfoText(nullptr, info, 16), FCException);

    ParameterFrameText text(nullptr, nullptr);
    text.SetText("typed");
    EXPECT_FALSE(text.SetValueFromInfo(info)) << "a typed text stays";
    EXPECT_EQ(text.GetText(), "typed");
    // With a type set, the same call reports true and replaces the typed text by the formatted
    // value.
    text.SetTextType(TextMs);
    EXPECT_TRUE(text.SetValueFromInfo(info));
    EXPECT_EQ(text.GetText(), "2.50 s");
}

TEST(TextFrame, TextPropertiesReadFromTheTemplate) {
    // The property words come in mixed case on purpose. The two escaped bytes are the UTF-8 form
    // of é, so the value also checks that the template text is decoded as UTF-8.
    ParameterFrameText text(
        Element("<Frame x='1' y='2' w='60' h='10'><TextProp FontSize='14' weight='BOLD' FontStyle='Italic' "
                "Underlined='true' TextAlignment='RIGHT' MultiLine='false' TextColour='#FF00FF00' "
                "TextValue='Caf\xC3\xA9' TextType='none'/></Frame>")
            .get(),
        nullptr);
    EXPECT_EQ(text.GetRect(), wxRect(1, 2, 60, 10));
    EXPECT_EQ(text.GetFont().GetPointSize(), 14);
    EXPECT_EQ(text.GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(text.GetFont().GetStyle(), wxFONTSTYLE_ITALIC);
    EXPECT_TRUE(text.GetFont().GetUnderlined());
    EXPECT_EQ(text.GetAlignment(), "right");
    EXPECT_FALSE(text.IsMultiLine());
    EXPECT_EQ(ColourText(text.GetTextColour()), "#FF00FF00");
    EXPECT_EQ(text.GetText(), wxString::FromUTF8("Caf\xC3\xA9"));
    // An element without a TextProp child is reported by false, not by an exception.
    EXPECT_FALSE(text.ReadTextProp(Element("<Frame h='3'/>").get()));
}

TEST(TextFrame, AlignmentWords) {
    ParameterFrameText text(nullptr, nullptr);
    struct Case {
        const char* word;
        const char* stored;
        // The codes are 1 for left, 2 for center and 3 for right. "middle" and an empty word are
        // both stored as "center".
        int code;
    } cases[] = {{"RIGHT", "right", 3}, {"middle", "center", 2}, {"Left", "left", 1}, {"", "center", 2}};
    for (const Case& c : cases) {
        text.SetAlignment(c.word);
        EXPECT_EQ(text.GetAlignment(), c.stored) << c.word;
        EXPECT_EQ(text.GetAlignmentCode(), c.code) << c.word;
    }
    // A code outside 1 to 3 gives left. The loop ended on "center", so "left" here is really set
    // and not a leftover.
    text.SetAlignmentCode(7);
    EXPECT_EQ(text.GetAlignment(), "left");
}

TEST(FrameRelayout, ShrinkingKeepsImagesSideBySideAndTextsInside) {
    ParameterFrame frame;
    frame.SetRectFields(0, 0, 200, 100);
    auto* left = new ParameterFrameImage(&frame);
    frame.AppendChild(left);
    left->SetRectFields(0, 0, 100, 80);
    auto* right = new ParameterFrameImage(&frame);
    frame.AppendChild(right);
    right->SetRectFields(100, 0, 100, 80);
    auto* caption = new ParameterFrameText(nullptr, &frame);
    frame.AppendChild(caption);
    caption->SetRectFields(0, 80, 200, 20);

    // The frame loses 50 of its width. The images keep their 100 by 80 and stay side by side, so
    // the right one now reaches 200, past the frame's 150; the caption, which spanned the full
    // 200, is cut to 150.
    frame.SetRect(wxRect(0, 0, 150, 100));
    EXPECT_EQ(left->GetRect(), wxRect(0, 0, 100, 80));
    EXPECT_EQ(right->GetRect(), wxRect(100, 0, 100, 80)) << "moved to the right edge of its neighbour";
    EXPECT_EQ(caption->GetRect(), wxRect(0, 80, 150, 20));
    EXPECT_EQ(frame.GetRect(), wxRect(0, 0, 150, 100));
}

TEST(FrameRelayout, ATextInsideAnImageLeavesEveryChildAsItWas) {
    ParameterFrame frame;
    frame.SetRectFields(0, 0, 200, 100);
    auto* image = new ParameterFrameImage(&frame);
    frame.AppendChild(image);
    image->SetRectFields(0, 0, 200, 100);
    auto* label = new ParameterFrameText(nullptr, &frame);
    frame.AppendChild(label);
    // The label lies wholly within the image's rectangle, so the two overlap and the children are
    // not re-laid out. The frame still takes its new width of 100, which leaves the image wider
    // than its parent.
    label->SetRectFields(10, 10, 50, 10);
    frame.SetRect(wxRect(0, 0, 100, 100));
    EXPECT_EQ(image->GetRect(), wxRect(0, 0, 200, 100));
    EXPECT_EQ(label->GetRect(), wxRect(10, 10, 50, 10));
    EXPECT_EQ(frame.GetRect(), wxRect(0, 0, 100, 100));
}

TEST(FrameRelayout, MinimumSizeIsTheChildrensExtent) {
    ParameterFrame frame;
    frame.SetRectFields(5, 5, 100, 90);
    // Without children the minimum is 30 by 1, whatever the frame's own size.
    EXPECT_EQ(frame.GetMinSize(), wxSize(30, 1));
    auto* child = new ParameterFrame(&frame);
    frame.AppendChild(child);
    child->SetRectFields(0, 10, 20, 30);
    // The child reaches 0 + 20 = 20 across, below the floor of 30, so the width stays 30;
    // downwards it reaches 10 + 30 = 40. The frame's own position of 5, 5 does not count.
    EXPECT_EQ(frame.GetMinSize(), wxSize(30, 40));
}
