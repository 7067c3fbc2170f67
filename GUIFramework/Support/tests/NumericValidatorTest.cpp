// The numeric validator on a text control: key filtering, validation with its messages, and the
// transfers under a point and a comma locale.
#include "Support/wxNumericValidator.h"

#include "CommaLocale.h"
#include "SkinTest.h"

#include <clocale>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/textctrl.h>

namespace {

// Tests wxNumericValidator through a text control in a frame of its own. Most tests hand a
// validator to Attach, work on the copy the control keeps, set the text or the bound double, and
// then call Validate or a transfer directly. The typing test instead sends character events
// through the control, and the last test needs no control at all. NumberLocale changes the
// process's number format for one pass of the locale test and puts the C library's format back
// when it goes.
class NumericValidatorTest : public SkinTesting::SkinTest {
protected:
    void SetUp() override {
        SkinTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it is asked for here.
        // m_Frame then stays null, which TearDown allows for.
        if (IsSkipped())
            return;
        m_Frame = new wxFrame(nullptr, wxID_ANY, "numbers");
        m_Text = new wxTextCtrl(m_Frame, wxID_ANY);
        // This setting is static in wxValidator and outlives the test, so TearDown switches it
        // back.
        wxValidator::SuppressBellOnError(true);
    }
    void TearDown() override {
        wxValidator::SuppressBellOnError(false);
        if (m_Frame != nullptr)
            m_Frame->Destroy();
    }
    // The control's own copy of the validator.
    wxNumericValidator& Attach(const wxNumericValidator& validator) {
        // SetValidator stores a clone, so a temporary may be passed. The returned reference lasts
        // until the next SetValidator, which deletes the clone it replaces.
        m_Text->SetValidator(validator);
        return *static_cast<wxNumericValidator*>(m_Text->GetValidator());
    }

    wxFrame* m_Frame = nullptr;
    wxTextCtrl* m_Text = nullptr;
};

// The C library's and the C++ library's number format for the object's life.
class NumberLocale {
public:
    // m_Previous is declared first and so is read before anything here changes the format. It is a
    // copied string because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    explicit NumberLocale(bool comma)
        : m_Previous(std::setlocale(LC_NUMERIC, nullptr)),
          m_Global(comma ? OrvaneTest::CommaLocale(false) : std::locale::classic()) {
        // For the point format the || stops before setlocale is called. For the comma format a
        // null result means that the locale is not installed, and IsSet reports it.
        m_Set = !comma || std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~NumberLocale() { std::setlocale(LC_NUMERIC, m_Previous.c_str()); }
    bool IsSet() const { return m_Set; }

private:
    std::string m_Previous;
    OrvaneTest::GlobalLocale m_Global;
    bool m_Set = true;
};

} // namespace

TEST_F(NumericValidatorTest, WithoutARangeAnyNumberValidates) {
    // Equal limits of 0 and 0 mean no range: -12.5 and 1e9 both pass. The null pointer shows that
    // validating needs no bound variable.
    wxNumericValidator& validator = Attach(wxNumericValidator(nullptr, 0, 0));
    for (const char* text : {"-12.5", "0", "1e9", "7"}) {
        m_Text->ChangeValue(text);
        EXPECT_TRUE(validator.Validate(m_Frame)) << text;
    }
}

TEST_F(NumericValidatorTest, ARangeRefusesWhatLiesOutsideWithItsMessage) {
    wxNumericValidator& validator = Attach(wxNumericValidator(nullptr, 1, 10));
    struct Case {
        const char* text;
        bool valid;
        const char* message;
    };
    // Both limits belong to the range. "5x" reads as 5, which lies within 1 to 10, so only the
    // numeric check is left to refuse it.
    const Case cases[] = {
        {"10", true, ""},
        {"1", true, ""},
        {"10.5", false, "'10.5' must be comprise within the range of 1.000000 to 10.000000."},
        // Not numeric, and its value 0 lies outside too: the range's message wins.
        {"abc", false, "'abc' must be comprise within the range of 1.000000 to 10.000000."},
        {"", false, "'' must be comprise within the range of 1.000000 to 10.000000."},
        {"5x", false, "'5x' should be numeric."},
    };
    for (const Case& c : cases) {
        // ChangeValue sets the text without sending a text event, unlike SetValue.
        m_Text->ChangeValue(c.text);
        EXPECT_EQ(validator.Validate(m_Frame), c.valid) << c.text;
        if (!c.valid) {
            EXPECT_EQ(validator.GetErrorMessage(), c.message) << c.text;
        }
    }
    m_Text->ChangeValue("99");
    m_Text->Enable(false);
    EXPECT_TRUE(validator.Validate(m_Frame)) << "a disabled field is not checked";
}

TEST_F(NumericValidatorTest, EitherSeparatorReadsTheSameUnderEitherLocale) {
    // The point format comes first, so it has been checked before a missing German locale skips
    // the rest.
    for (bool comma : {false, true}) {
        NumberLocale locale(comma);
        if (!locale.IsSet())
            GTEST_SKIP() << "the system has no German locale for the C library";
        SCOPED_TRACE(comma ? "comma locale" : "point locale");
        double value = -1;
        wxNumericValidator& validator = Attach(wxNumericValidator(&value, 0, 0));
        for (const char* text : {"1,5", "1.5"}) {
            m_Text->ChangeValue(text);
            // Set back before each text, or the 1.5 left by "1,5" would hide a transfer of "1.5"
            // that wrote nothing.
            value = -1;
            EXPECT_TRUE(validator.TransferFromWindow()) << text;
            EXPECT_EQ(value, 1.5) << text;
        }
        value = 2.25;
        EXPECT_TRUE(validator.TransferToWindow());
        // Under the comma locale too, the text is written with a point and six decimals.
        EXPECT_EQ(m_Text->GetValue(), "2.250000");
    }
}

TEST_F(NumericValidatorTest, ATextThatIsNotWhollyANumberDoesNotTransferAsSuccess) {
    double value = -1;
    wxNumericValidator& validator = Attach(wxNumericValidator(&value, 0, 0));
    struct Case {
        const char* text;
        bool whole;
        double value;
    };
    // The variable receives the leading number even when the transfer reports failure: "1-2"
    // stores 1, and a text with no number stores 0. A leading space is accepted, a trailing one is
    // not.
    const Case cases[] = {
        {"1-2", false, 1.0},    {"abc", false, 0.0}, {"", false, 0.0},   {"3.5e2", true, 350.0},
        {"-0,25", true, -0.25}, {" 4", true, 4.0},   {"4 ", false, 4.0},
    };
    for (const Case& c : cases) {
        m_Text->ChangeValue(c.text);
        // No case expects -1, so a transfer that left the variable alone would show.
        value = -1;
        EXPECT_EQ(validator.TransferFromWindow(), c.whole) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST_F(NumericValidatorTest, AValueOutsideTheRangeIsNotShown) {
    double value = 12;
    wxNumericValidator& validator = Attach(wxNumericValidator(&value, 1, 10));
    m_Text->ChangeValue("kept");
    EXPECT_FALSE(validator.TransferToWindow());
    EXPECT_EQ(m_Text->GetValue(), "kept");
    value = 3;
    EXPECT_TRUE(validator.TransferToWindow());
    EXPECT_EQ(m_Text->GetValue(), "3.000000");

    // This replaces the first validator, so the reference `validator` must not be used from here
    // on. With no variable bound, both transfers succeed and leave the text as it is.
    wxNumericValidator& unbound = Attach(wxNumericValidator());
    EXPECT_TRUE(unbound.TransferToWindow());
    EXPECT_TRUE(unbound.TransferFromWindow());
    EXPECT_EQ(m_Text->GetValue(), "3.000000");
}

TEST_F(NumericValidatorTest, OnlyNumberCharactersAreTyped) {
    Attach(wxNumericValidator(nullptr, 0, 0));
    std::vector<int> arrived;
    // The control's validator sees an event before the control's own handlers do, so only the keys
    // it lets through are recorded here.
    m_Text->Bind(wxEVT_CHAR, [&](wxKeyEvent& event) { arrived.push_back(event.GetKeyCode()); });
    const int keys[] = {'5', 'a', ',', '.',      'e',        'E',      '+',
                        '-', 'x', ' ', WXK_BACK, WXK_DELETE, WXK_LEFT, 'Z'};
    for (int key : keys) {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = key;
        // A window consults its validator only for events whose object is that window. Without
        // this line every key would arrive.
        event.SetEventObject(m_Text);
        m_Text->GetEventHandler()->ProcessEvent(event);
    }
    const std::vector<int> expected = {'5', ',', '.', 'e', 'E', '+', '-', WXK_BACK, WXK_DELETE, WXK_LEFT};
    EXPECT_EQ(arrived, expected);
}

TEST_F(NumericValidatorTest, CopiesKeepTheValueAndRange) {
    double value = 0;
    const wxNumericValidator original(&value, -3, 3);
    std::unique_ptr<wxObject> clone(original.Clone());
    auto* copy = dynamic_cast<wxNumericValidator*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetMinimum(), -3);
    EXPECT_EQ(copy->GetMaximum(), 3);
    EXPECT_TRUE(copy->IsInRange(-3) && copy->IsInRange(3));
    EXPECT_FALSE(copy->IsInRange(3.0001));
    // Creating the object by name works only if the class is registered with the toolkit's
    // run-time class information and can be built without arguments.
    std::unique_ptr<wxObject> named(wxCreateDynamicObject("wxNumericValidator"));
    EXPECT_NE(dynamic_cast<wxNumericValidator*>(named.get()), nullptr);
}
