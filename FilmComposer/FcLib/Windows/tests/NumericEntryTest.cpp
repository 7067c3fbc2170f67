// The film composer's decimal fields in a real window: the keys the field takes (typed through the X
// server and asked of the validator directly), the bound value written with five decimals, the number
// read in either decimal separator under both locales, and the range feedback of label and field.
#include "FcLib/Windows/TextEditController.h"
#include "FcLib/Windows/wxFCNumericValidatorEx.h"

#include "WindowsTesting.h"

#include "CommaLocale.h"

#include <memory>

#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

using FC_Utils::TextEditController;
using FcLib::wxFCNumericValidatorEx;
using OrvaneTest::PumpEvents;
using OrvaneTest::PumpEventsUntil;

namespace {

// Puts a label and a field with the validator into a shown frame; the validator filters keys as
// they arrive, so the tests need a real window with the focus.
class NumericEntry : public FcWindowsTesting::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "numeric entry", wxPoint(20, 20), wxSize(300, 120));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        label = new wxStaticText(m_Frame, wxID_ANY, "User Zoom");
        // The control keeps its own clone of the validator passed in, but the clone still points
        // to value, so value has to live as long as the field uses it.
        field = new wxTextCtrl(m_Frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(160, -1), 0,
                               wxFCNumericValidatorEx(&value, 0.01, 2000.0));
        sizer->Add(label, 0, wxALL, 5);
        sizer->Add(field, 0, wxALL, 5);
        m_Frame->SetSizer(sizer);
        ShowFrame();
    }
    // Fetches the clone the field works with. The cast holds only while the field has a validator
    // of this type, so a test that replaces it has to set the same type.
    wxFCNumericValidatorEx& Validator() { return *static_cast<wxFCNumericValidatorEx*>(field->GetValidator()); }
    void FocusField() {
        field->SetFocus();
        // The focus arrives through the X server some time after SetFocus, and keys sent before
        // that would go elsewhere.
        PumpEventsUntil([this] { return wxWindow::FindFocus() == field; });
    }
    // Types the keys into the field through the X server.
    void Type(const std::string& keys) {
        FocusField();
        wxUIActionSimulator input;
        for (char key : keys) {
            input.Char(key);
            // Each key is handled before the next is sent, so the validator tests it against the
            // text the last one left.
            PumpEvents(10);
        }
        PumpEvents(50);
    }

    double value = -1.0;
    wxStaticText* label = nullptr;
    wxTextCtrl* field = nullptr;
};

TEST_F(NumericEntry, KeysTypedKeepTheFieldANumberOfAtMostFiveDecimalsAndOneSeparator) {
    struct Case {
        const char* keys;
        const char* shown;
    };
    // A refused key just drops out and the next is tested against the text as it stands: in
    // "1.2.3" the second point would make "1.2.", so it is refused, and the 3 then gives "1.23".
    const Case cases[] = {
        {"12,345", "12,345"},       // every key kept
        {"12,345678", "12,34567"},  // the sixth decimal dropped
        {"1.2.3", "1.23"},          // a second separator dropped
        {"1.", "1."},               {"1,", "1,"},
        {"4a5", "45"},              // letters dropped
        {"7e", "7"},                // a number character that breaks the pattern
        {"-5", "-"},                // a sign first is not tested, then nothing matches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // ChangeValue sets the text without going through the key filter and sends no text event.
        field->ChangeValue(wxEmptyString);
        Type(c.keys);
        EXPECT_EQ(c.shown, field->GetValue());
    }
}

TEST_F(NumericEntry, TypingOverASelectionTestsTheTextWithTheSelectionGone) {
    field->ChangeValue("999");
    FocusField();
    field->SelectAll();
    Type("5");
    EXPECT_EQ("5", field->GetValue()) << "5 over all of 999";

    struct Case {
        const char* text;
        long from;
        long to;
        const char* key;
        bool passes;
        const char* why;
    };
    // The key is tested as if put in place of the range from-to, or inserted where both are equal:
    // the comma at position 1 of "12.3" would make "1,2.3" and is refused.
    const Case cases[] = {
        {"12.34567", 3, 8, "5", true, "5 over the decimals: 12.5"},
        {"12.34567", 8, 8, "1", false, "a sixth decimal at the end"},
        {"12.34567", 0, 0, "1", true, "a digit before the rest: 112.34567"},
        {"12.3", 1, 1, ",", false, "a second separator inside"},
        {"", 0, 0, "-", true, "the first key into an empty field is not tested"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        field->ChangeValue(c.text);
        field->SetSelection(c.from, c.to);
        // Asks the validator directly; the field's text is not changed by it.
        EXPECT_EQ(c.passes, Validator().IsValidNewText(c.key));
    }
}

TEST_F(NumericEntry, EditingAndNavigationKeysAlwaysPass) {
    // The field already has its five decimals, so another digit at the end would be refused while
    // these keys still work.
    field->ChangeValue("12,34567");
    FocusField();
    field->SetInsertionPointEnd();
    wxUIActionSimulator input;
    input.Char(WXK_LEFT);
    input.Char(WXK_BACK);
    PumpEvents(80);
    EXPECT_EQ("12,3457", field->GetValue()) << "Left and Backspace took the 6 out";
    input.Char(WXK_HOME);
    input.Char(WXK_DELETE);
    PumpEvents(80);
    EXPECT_EQ("2,3457", field->GetValue());
}

TEST_F(NumericEntry, TheBoundValueGoesInWithFiveDecimalsOnlyWithinTheRange) {
    struct Case {
        double value;
        double minimum;
        double maximum;
        bool written;
        const char* shown;
    };
    // Both bounds belong to the range, as 0.01 and 2000.0 are written. Equal bounds of 0.0 switch
    // the test off, so even a negative value passes.
    const Case cases[] = {
        {0.01, 0.01, 2000.0, true, "0.01000"},   {2000.0, 0.01, 2000.0, true, "2000.00000"},
        {0.005, 0.01, 2000.0, false, "before"},  {2500.0, 0.01, 2000.0, false, "before"},
        {-3.25, 0.0, 0.0, true, "-3.25000"},  // no range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        double bound = c.value;
        field->SetValidator(wxFCNumericValidatorEx(&bound, c.minimum, c.maximum));
        // A text the validator never writes, so it shows whether the transfer left the field
        // alone.
        field->ChangeValue("before");
        EXPECT_EQ(c.written, field->GetValidator()->TransferToWindow());
        EXPECT_EQ(c.shown, field->GetValue());
    }
    wxFCNumericValidatorEx unbound;
    // A validator that was not given to a control has no window until it is set here.
    unbound.SetWindow(field);
    EXPECT_FALSE(unbound.TransferToWindow()) << "no bound value";
    wxFCNumericValidatorEx onLabel(&value, 0.0, 0.0);
    onLabel.SetWindow(label);
    EXPECT_FALSE(onLabel.TransferToWindow()) << "not a text field";
    EXPECT_FALSE(onLabel.IsValidNewText("1"));

    // Making the class by name works only while it is registered with the wxWidgets class
    // information. The object is new and owned by the caller.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("wxFCNumericValidatorEx"));
    EXPECT_NE(dynamic_cast<wxFCNumericValidatorEx*>(made.get()), nullptr);
}

TEST_F(NumericEntry, ReadsEitherSeparatorUnderBothLocalesAndOnlyAWholeNumber) {
    // The range starts at 25, yet 12.5 is read below: GetValue reads the number without testing
    // the range.
    TextEditController controller(label, field, 25.0, 200.0, "%");
    for (const bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "comma locale" : "point locale");
        // Lives for one round of the loop, so each round reads under its own locale.
        const OrvaneTest::GlobalLocale locale(comma ? OrvaneTest::CommaLocale(false) : std::locale::classic());
        for (const char* text : {"12,5", "12.5"}) {
            field->ChangeValue(text);
            double read = 0.0;
            EXPECT_TRUE(controller.GetValue(read)) << text;
            EXPECT_DOUBLE_EQ(12.5, read) << text;
        }
        field->ChangeValue("12.5%");
        double read = 0.0;
        EXPECT_FALSE(controller.GetValue(read)) << "a number followed by more is not read";
        field->ChangeValue("");
        // A value that reading cannot produce from an empty field, so it shows that nothing was
        // written.
        read = 7.0;
        EXPECT_FALSE(controller.GetValue(read));
        EXPECT_DOUBLE_EQ(7.0, read) << "an empty field leaves the value alone";
    }
}

TEST_F(NumericEntry, AValueOutsideTheRangeShowsRedWithTheRangeAsItsTip) {
    TextEditController controller(label, field, 25.0, 200.0, "%");
    struct Case {
        const char* text;
        bool quiet;
        bool valid;
        bool red;
    };
    // One controller goes through all the rows, so they also check the way back. The quiet 10 is
    // out of range but takes away the red of 200.5, and 80,5 takes away the red of the empty
    // field. Both bounds are valid values.
    const Case cases[] = {
        {"25", false, true, false},  {"200", false, true, false}, {"200.5", false, false, true},
        {"10", true, false, false},  {"", false, false, true},    {"80,5", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        field->ChangeValue(c.text);
        EXPECT_EQ(c.valid, controller.Check(c.quiet));
        EXPECT_EQ(c.red ? *wxRED : *wxWHITE, label->GetForegroundColour());
        EXPECT_EQ(c.red ? *wxRED : *wxBLACK, field->GetForegroundColour());
        // The tip is built from the label's text, the bounds with one decimal and the unit given
        // to the controller; without red it is empty.
        const wxString tip = c.red ? "User Zoom must be between 25.0 % and 200.0 %" : "";
        EXPECT_EQ(tip, label->GetToolTipText());
        EXPECT_EQ(tip, field->GetToolTipText());
    }

    // The bounds can move; the label gets its first text back at each change of colour.
    controller.SetMaximum(300.0);
    // Above the old maximum of 200 and below the new 300, so it is valid only if the new bound is
    // used.
    field->ChangeValue("250");
    EXPECT_TRUE(controller.IsValid());
    // Now 250 lies below the minimum, although the text has not changed.
    controller.SetMinimum(260.0);
    EXPECT_FALSE(controller.IsValid());
    // The controller keeps the text the label had when it was made, so this one is overwritten as
    // the label turns red.
    label->SetLabel("Other");
    controller.ShowState(false);
    EXPECT_EQ("User Zoom", label->GetLabel());
    EXPECT_EQ(*wxRED, label->GetForegroundColour());
}

} // namespace
