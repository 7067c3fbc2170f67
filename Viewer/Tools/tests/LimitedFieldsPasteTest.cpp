// Pastes through the toolkit's own paste (the clipboard offered by the test's process) into the limited
// text fields of the viewer's panels and dialogs, on an X server of the test's own: the annotation
// preset's caption and name, the reformat's volume name and description, the slicing description and
// the scalpel's region name each keep what they may hold of a paste with a line break, of a paste past
// the limit and of a paste into a field near its limit, as typing keeps it, and the test's process runs
// on (a caption's text set again inside the toolkit's change of it had ended the process in the toolkit);
// the reformat's and the slicing's fields say their limits beside them.
#include "App/Reformat/ReformatPanel.h"
#include "App/Slicing/SlicingPanel.h"
#include "Tools/Dialogs/ScalpelDialog.h"
#include "Tools/Settings/AnnotationItem.h"

#include "Core/Parameters/VeloParamScalpel.h"

#include "Controls/TextCtrl.h"
#include "Support/HeldText.h"

#include "GuiTest.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

#include <wx/stattext.h>

#include <functional>
#include <string>
#include <vector>

namespace {

wxString Repeated(const wxString& piece, std::size_t length) {
    wxString text;
    while (text.length() < length)
        text += piece;
    return text.Left(length);
}

// A limited field: the most characters it holds (0: no limit), whether it keeps line breaks (else each
// becomes a space, the field holding one line) and whether it leaves out the characters a file name
// cannot hold; what its owner reads of it, and the limit message it shows (none where it has no place
// for one).
struct Field {
    const char* name;
    wxTextCtrl* control;
    std::size_t limit;
    bool keepsLineBreaks;
    bool dropsPathCharacters;
    std::function<wxString()> read;
    std::function<wxString()> said;
    // What a character takes of the limit: one, or its bytes in UTF-8 for a name that becomes a folder's.
    VantelGUIFramework::Basics::HeldText::Measure measure = VantelGUIFramework::Basics::HeldText::OneEach;
};

// What a paste of `pasted` at the end of `before` leaves in the field: what it may hold of what came
// in, as much as there is room for.
wxString Held(const Field& field, const wxString& before, const wxString& pasted) {
    wxString kept;
    for (std::size_t i = 0; i < pasted.length(); ++i) {
        const wxUniChar c = pasted[i];
        if (c == '\r' && i + 1 < pasted.length() && pasted[i + 1] == '\n' && !field.keepsLineBreaks)
            continue;
        if ((c == '\n' || c == '\r') && !field.keepsLineBreaks)
            kept += ' ';
        else if (!field.dropsPathCharacters || wxString("\\/:*?\"<>|").Find(c) == wxNOT_FOUND)
            kept += c;
    }
    if (field.limit > 0) {
        using VantelGUIFramework::Basics::HeldText;
        std::size_t taken = HeldText::Size(before, field.measure);
        std::size_t length = 0;
        while (length < kept.length() && (taken += field.measure(kept[length])) <= field.limit)
            ++length;
        kept.Truncate(length);
    }
    return before + kept;
}

// The clipboard's text pasted into the field where its caret is, through the toolkit's paste (the one a
// Ctrl+V or the field's menu starts); whether the field came to hold `held` after the toolkit's change
// and the field's mends (a few seconds at most).
bool Paste(wxTextCtrl& field, const wxString& text, const wxString& held) {
    if (!OrvaneTest::PutOnClipboard(std::string(text.utf8_str())))
        return false;
    field.Paste();
    return OrvaneTest::PumpEventsUntil([&] { return field.GetValue() == held; }, 3000);
}

class LimitedFields : public ToolsTest::PanelFixture {
protected:
    LimitedFields() : PanelFixture(wxSize(1000, 900)) {}
    void TearDown() override {
        if (m_Scalpel != nullptr)
            m_Scalpel->Destroy();
        PanelFixture::TearDown();
    }
    Velo::ScalpelDialog* m_Scalpel = nullptr;
};

// Each limited field, each paste: the field holds what it may in the place the paste went, its owner
// reads that, and where it cut the paste short the field's limit message says so. A single-line field
// had kept a pasted line break and refused a paste past its limit whole.
TEST_F(LimitedFields, APasteKeepsWhatEachFieldMayHoldAndTheProgramRunsOn) {
    auto* item = new AnnotationItem(m_Frame);
    m_Frame->GetSizer()->Add(item, 0, wxEXPAND);
    auto* reformat = new VeloCore::ReformatTool::ReformatPanel(m_Frame, wxID_ANY);
    m_Frame->GetSizer()->Add(reformat, 1, wxEXPAND);
    auto* slicing = new VeloCore::SlicingTool::SlicingPanel(m_Frame);
    m_Frame->GetSizer()->Add(slicing, 1, wxEXPAND);
    ShowFrame();
    m_Scalpel = new Velo::ScalpelDialog(m_Frame, wxID_ANY, VeloParamScalpel(0, "", 0));
    m_Scalpel->Show();
    Velo::ScalpelDialog* scalpel = m_Scalpel;
    const std::vector<Field> fields{
        {"annotation caption", item->GetCaptionCtrl(), 160, true, false,
         [item] { return item->GetCaption(); }, [item] { return item->GetCaptionErrorLabel()->GetLabel(); }},
        {"annotation name", item->GetNameCtrl(), 30, false, false, [item] { return item->GetName(); },
         [item] { return item->GetNameErrorLabel()->GetLabel(); }},
        {"reformat volume name",
         reformat->GetVolumeName(),
         246,
         false,
         true,
         [reformat] { return reformat->GetManager().GetVolumeName(); },
         {},
         VantelGUIFramework::Basics::HeldText::Utf8Bytes},
        {"reformat description", reformat->GetDescription(), 64, false, false, {}, {}},
        {"slicing description",
         slicing->GetDescriptionText(),
         64,
         false,
         false,
         [slicing] { return wxString(slicing->GetManager().GetSeriesName()); },
         {}},
        {"scalpel region name",
         scalpel->GetNameField(),
         0,
         false,
         true,
         [scalpel] { return scalpel->GetManager().m_RegionName; },
         {}},
    };
    struct Case {
        const char* name;
        // The field's text before, put in by a paste over all it held, and what is pasted after it.
        std::function<wxString(const Field&)> before;
        wxString pasted;
    };
    const Case cases[] = {
        {"a line break", [](const Field&) { return wxString(); }, "first line 12345\nsecond line 678"},
        {"past the limit", [](const Field&) { return wxString(); }, Repeated("Lesion a/b:c\r\n", 200)},
        // Letters of two and three bytes and a sign of four: a limit in bytes takes fewer of them.
        {"letters of several bytes past the limit", [](const Field&) { return wxString(); },
         Repeated(wxString::FromUTF8("z\u0105b\U0001F9B7\u00E9-\u20AC"), 800)},
        {"near the limit",
         [](const Field& field) { return Repeated("abcdefghij", field.limit > 0 ? field.limit - 4 : 60); },
         Repeated("0123456789", 40)},
    };
    for (const Field& field : fields) {
        for (const Case& paste : cases) {
            SCOPED_TRACE(std::string(field.name) + ", " + paste.name);
            wxTextCtrl& control = *field.control;
            control.SetFocus();
            control.SelectAll();
            const wxString before = paste.before(field);
            ASSERT_TRUE(Paste(control, before.empty() ? paste.pasted : before,
                              Held(field, wxString(), before.empty() ? paste.pasted : before)))
                << "holds \"" << control.GetValue() << "\"";
            if (!before.empty()) {
                control.SetInsertionPointEnd();
                EXPECT_TRUE(Paste(control, paste.pasted, Held(field, before, paste.pasted)))
                    << "holds \"" << control.GetValue() << "\"";
            }
            const wxString held = Held(field, before, paste.pasted);
            EXPECT_EQ(control.GetInsertionPoint(), static_cast<long>(held.length())) << "the caret";
            if (field.read) {
                EXPECT_EQ(field.read(), held) << "what the field's owner reads";
            }
            if (field.said) {
                Field unlimited = field;
                unlimited.limit = 0;
                const bool cut = Held(unlimited, before, paste.pasted) != held;
                EXPECT_EQ(!field.said().empty(), cut) << "the limit message: \"" << field.said() << "\"";
            }
        }
    }
}

// The reformat's volume name and description and the slicing description say their limits where they are
// shown, as the snapshot's description does: the volume name's in bytes (what a folder's name holds after
// the "VOL_" of its folder), the descriptions' in characters. The slicing and reformat descriptions had
// kept 64 characters without a word, and the volume name had had no limit.
TEST_F(LimitedFields, TheReformatAndSlicingFieldsSayTheirLimitsBesideThem) {
    auto* reformat = new VeloCore::ReformatTool::ReformatPanel(m_Frame, wxID_ANY);
    m_Frame->GetSizer()->Add(reformat, 1, wxEXPAND);
    auto* slicing = new VeloCore::SlicingTool::SlicingPanel(m_Frame);
    m_Frame->GetSizer()->Add(slicing, 1, wxEXPAND);
    ShowFrame();
    EXPECT_EQ(VeloCore::ReformatTool::ReformatPanel::GetVolumeNameLimit(), 246u);
    const struct {
        const char* what;
        wxWindow* field;
        wxStaticText* limit;
        const char* said;
    } cases[] = {
        {"reformat volume name", reformat->GetVolumeName(), reformat->GetVolumeNameLimitText(),
         "At most 246 bytes"},
        {"reformat description", reformat->GetDescription(), reformat->GetDescriptionLimitText(),
         "At most 64 characters, on one line."},
        {"slicing description", slicing->GetDescriptionText(), slicing->GetDescriptionLimitText(),
         "At most 64 characters, on one line."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.limit, nullptr);
        EXPECT_TRUE(c.limit->IsShownOnScreen());
        EXPECT_NE(c.limit->GetLabel().Find(c.said), wxNOT_FOUND) << c.limit->GetLabel();
        // Beside its field: right of it on its row, or under it.
        const wxRect field = c.field->GetScreenRect(), said = c.limit->GetScreenRect();
        const bool beside =
            (said.x >= field.GetRight() && said.y < field.GetBottom() && said.GetBottom() > field.y) ||
            (said.y >= field.GetBottom() && said.y - field.GetBottom() < 20 && said.x < field.GetRight());
        EXPECT_TRUE(beside) << "the limit at " << said.x << "," << said.y << ", its field at " << field.x
                            << "," << field.y;
    }
}

} // namespace
