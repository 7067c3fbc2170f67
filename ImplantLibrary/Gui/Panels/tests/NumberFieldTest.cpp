// The number fields of the implant library's forms in a real window: the keys a field takes (typed
// through XTest and asked of the validator directly), the number read in either decimal separator
// under both locales, the range feedback of the label and field, and the value written into a field.
#include "Panels/TextEditController.h"
#include "Panels/wxILNumericValidatorEx.h"

#include "CommaLocale.h"
#include "SkinTest.h"

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

using ImplantLibrary::TextEditController;
using ImplantLibrary::wxILNumericValidatorEx;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

namespace {

// Puts a label and a text field into a frame and checks which keys the validator lets in, which
// number the controller reads, how label and field show the range, and what the validator writes
// into the field. The controllers are made in the tests, on the fixture's label and field. Text is
// put in with ChangeValue, which sends no text event and no keys, so the key filter works only
// when a test types or asks the validator itself.
class NumberField : public SkinTesting::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "number field", wxPoint(20, 20), wxSize(300, 120));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        label = new wxStaticText(m_Frame, wxID_ANY, "Length :");
        // The control keeps a clone of the validator, so the temporary may go at once. The value
        // is handed over by address and has to live as long as the validator may use it.
        field = new wxTextCtrl(m_Frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(120, -1), 0,
                               wxILNumericValidatorEx(&value, 1.0, 5.0));
        sizer->Add(label, 0, wxALL, 5);
        sizer->Add(field, 0, wxALL, 5);
        m_Frame->SetSizer(sizer);
        ShowFrame();
    }
    // Fetches the field's own clone, the one that sees the keys. The cast is valid only while the
    // field has a validator of this type.
    wxILNumericValidatorEx& Validator() { return *static_cast<wxILNumericValidatorEx*>(field->GetValidator()); }
    // Types the keys into the field through the X server.
    void Type(const std::string& keys) {
        // The X server sends keys to the window with the focus, so the first key waits until the
        // field has it.
        field->SetFocus();
        PumpEventsUntil([this] { return wxWindow::FindFocus() == field; });
        wxUIActionSimulator input;
        for (char key : keys) {
            input.Char(key);
            // Each key is judged against the text already in the field, so the field has to take
            // it before the next one is sent.
            PumpEvents(10);
        }
        PumpEvents(50);
    }

    double value = -1.0;
    wxStaticText* label = nullptr;
    wxTextCtrl* field = nullptr;
};

TEST_F(NumberField, TakesDigitsAndOneSeparatorWithAtMostTwoDecimals) {
    struct Case {
        const char* text;
        long from;
        long to;
        const char* key;
        bool passes;
        const char* why;
    };
    // Each case has a text, a selection from one place to another, and a key that would replace
    // the selection; equal places are just the caret. The verdict is on the text that would
    // result: in 12.34 with 3 to 5 selected, the key 5 gives 12.5 and passes.
    const Case cases[] = {
        {"1", 1, 1, "2", true, "12"},
        {"12", 2, 2, ".", true, "12. (point at the end)"},
        {"12", 2, 2, ",", true, "12, (comma at the end)"},
        {"12,2", 4, 4, "5", true, "12,25"},
        {"12.34", 5, 5, "5", false, "12.345: three decimals"},
        {"1.2", 3, 3, ".", false, "1.2. on the way to 1.2.3"},
        {"1", 1, 1, "-", false, "a minus after a digit"},
        {"1", 0, 0, "-", false, "a minus before a digit"},
        {"", 0, 0, "-", true, "the first key into an empty field is not tested"},
        {"1234", 2, 4, "5", true, "5 over the selected 34 of 1234: 125"},
        {"12.34", 3, 5, "5", true, "5 over the selected 34 of 12.34: 12.5, where 12.345 would fail"},
        {"12.34", 0, 0, "5", true, "5 before the rest: 512.34"},
        {"12.34", 1, 1, "5", true, "5 between the digits: 152.34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        field->ChangeValue(c.text);
        field->SetSelection(c.from, c.to);
        EXPECT_EQ(c.passes, Validator().IsValidString(c.key));
    }
}

TEST_F(NumberField, KeysTypedIntoTheFieldKeepItANumberOfTwoDecimals) {
    struct Case {
        const char* keys;
        const char* shown;
    };
    // A refused key is dropped and typing goes on. In 1.2.3 the second point is refused and the 3
    // still follows, which gives 1.23; in 12.345 only the last 5 is lost.
    const Case cases[] = {
        {"12.345", "12.34"}, {"1.2.3", "1.23"}, {"1-2", "12"}, {"12,25", "12,25"}, {"4a5", "45"}, {"7e", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        field->ChangeValue(wxEmptyString);
        Type(c.keys);
        EXPECT_EQ(c.shown, field->GetValue());
    }
}

TEST_F(NumberField, ReadsEitherSeparatorUnderBothLocalesAndOnlyAWholeNumber) {
    // The controller is made before either locale is set and serves both passes, so it must not
    // settle on one separator when it is made.
    TextEditController controller(label, field, 1.0, 5.0, "mm");
    for (const bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "comma locale" : "point locale");
        const OrvaneTest::GlobalLocale locale(comma ? OrvaneTest::CommaLocale(false) : std::locale::classic());
        for (const char* text : {"2.5", "2,5"}) {
            field->ChangeValue(text);
            double read = 0.0;
            EXPECT_TRUE(controller.GetValue(read)) << text;
            EXPECT_DOUBLE_EQ(2.5, read) << text;
        }
        field->ChangeValue("2.5x");
        double read = 0.0;
        EXPECT_FALSE(controller.GetValue(read)) << "a number followed by more reads nothing";
        // A text that is no number counts as out of range, though the 2.5 it begins with lies
        // between 1 and 5.
        EXPECT_FALSE(controller.IsInRange());
        field->ChangeValue("");
        // The 7 is a mark set beforehand: it must still be there after the failed read, so callers
        // can keep a default in the variable.
        read = 7.0;
        EXPECT_FALSE(controller.GetValue(read));
        EXPECT_DOUBLE_EQ(7.0, read) << "an empty field leaves the value alone";
    }
}

TEST_F(NumberField, AFieldOutOfRangeShowsRedWithTheRangeAsItsTip) {
    TextEditController controller(label, field, 1.0, 5.0, "mm");
    struct Case {
        const char* text;
        bool quiet;
        bool inRange;
        bool red;
    };
    // Both limits belong to the range: 1 and 5 pass and 5.01 does not. The cases run on one
    // controller, so their order counts. The quiet check of 0,5 comes after 5.01 has turned
    // everything red: it still returns false, but takes the red and the tip away. An empty field
    // in a check that is not quiet is out of range and red.
    const Case cases[] = {
        {"1", false, true, false},  {"5", false, true, false},   {"5.01", false, false, true},
        {"0,5", true, false, false}, {"", false, false, true},    {"3", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        field->ChangeValue(c.text);
        EXPECT_EQ(c.inRange, controller.Check(c.quiet));
        // The normal colours differ: white for the label, black for the field.
        EXPECT_EQ(c.red ? *wxRED : *wxWHITE, label->GetForegroundColour());
        EXPECT_EQ(c.red ? *wxRED : *wxBLACK, field->GetForegroundColour());
        // The tip begins with the label's own text, colon included, and gives both limits with the
        // controller's unit.
        const wxString tip = c.red ? "Length : must be comprised between 1 mm and 5 mm\n" : "";
        EXPECT_EQ(tip, label->GetToolTipText());
        EXPECT_EQ(tip, field->GetToolTipText());
    }

    // The same state again sets the tip but leaves the colours and the label alone; a change of state
    // gives the label its first text back.
    field->ChangeValue("9");
    controller.ShowState(false);
    // The label is changed while the state is already out of range. The second call with that
    // state keeps "Other :" and builds the tip from it; only the change back to in range restores
    // "Length :".
    label->SetLabel("Other :");
    // With the old tip gone, the one found below must come from the second call.
    label->UnsetToolTip();
    controller.ShowState(false);
    EXPECT_EQ("Other :", label->GetLabel());
    EXPECT_EQ("Other : must be comprised between 1 mm and 5 mm\n", label->GetToolTipText());
    controller.ShowState(true);
    EXPECT_EQ("Length :", label->GetLabel());
    EXPECT_EQ(*wxWHITE, label->GetForegroundColour());
}

TEST_F(NumberField, TheBoundValueGoesInWithTwoDecimalsOnlyWhenInRange) {
    struct Case {
        double value;
        double minimum;
        double maximum;
        bool written;
        const char* shown;
    };
    // With the range 2 to 10, the value 2.5 goes in as 2.50 and the limit 10 is still accepted,
    // while -1 is refused and the text stays "before". A range from 0 to 0 sets no limits, so
    // there -1 goes in as -1.00.
    const Case cases[] = {
        {2.5, 2.0, 10.0, true, "2.50"},
        {-1.0, 2.0, 10.0, false, "before"},
        {-1.0, 0.0, 0.0, true, "-1.00"},
        {10.0, 2.0, 10.0, true, "10.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        double bound = c.value;
        // SetValidator replaces the field's clone, so the validator is fetched from the field
        // again for the transfer.
        field->SetValidator(wxILNumericValidatorEx(&bound, c.minimum, c.maximum));
        field->ChangeValue("before");
        EXPECT_EQ(c.written, field->GetValidator()->TransferToWindow());
        EXPECT_EQ(c.shown, field->GetValue());
    }
    // SetWindow ties the validator to the field as the control would do, so the missing value is
    // the only reason left to fail.
    wxILNumericValidatorEx unbound;
    unbound.SetWindow(field);
    EXPECT_FALSE(unbound.TransferToWindow()) << "no bound value";
    // This one has a value and no limits, so it can fail only because its window is a label. Keys
    // are refused for the same reason, even a plain digit.
    wxILNumericValidatorEx onLabel(&value, 0.0, 0.0);
    onLabel.SetWindow(label);
    EXPECT_FALSE(onLabel.TransferToWindow()) << "not a text field";
    EXPECT_FALSE(onLabel.IsValidString("1"));
}

} // namespace
