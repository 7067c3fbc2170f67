// The framework's window classes that the program creates by their registered names: each one is in
// the program once the application's list of them is, is created by its name and answers the
// toolkit's type test of its base.
#include "App/Start/WindowClasses.h"

#include "GuiTest.h"

#include <gtest/gtest.h>

#include <memory>

#include <wx/event.h>
#include <wx/object.h>

namespace {

struct Registration {
    const char* name;
    const char* base;
};

// The registered names with the toolkit class each one is a kind of (the framework draws its buttons,
// check boxes, sliders and colour picker itself, on a plain control or panel).
const Registration Registrations[] = {
    {"Frame", "wxFrame"},
    {"TransparentCover", "wxDialog"},
    {"ModalDialog", "wxDialog"},
    {"Button", "wxControl"},
    {"ToggleButton", "wxControl"},
    {"CheckBox", "wxControl"},
    {"Notebook", "wxControl"},
    {"Button2", "wxControl"},
    {"StaticText", "wxControl"},
    {"SettingsDialog", "ModalDialog"},
    {"Panel", "wxPanel"},
    {"ScrolledWindow", "wxScrolledWindow"},
    {"Slider", "wxControl"},
    {"MultiRangeSlider", "wxControl"},
    {"MultiRangeEvent", "wxCommandEvent"},
    {"ToggleButtonMultiMode", "wxControl"},
    {"ColourPicker", "wxPanel"},
    {"TextCtrl", "wxTextCtrl"},
    {"RadioButton", "wxControl"},
    {"ToolButton", "wxControl"},
    {"ToggleButton2", "wxControl"},
    {"ScrollBar", "wxControl"},
    {"PopupWin", "wxPopupTransientWindow"},
    {"VListBox", "wxVListBox"},
    {"WizardDialog", "ModalDialog"},
};

TEST(WindowClasses, EveryRegisteredClassIsCreatedByItsNameAndIsAKindOfItsBase) {
    if (!g_GuiAvailable)
        GTEST_SKIP() << "no X display";
    // As the application object does before the toolkit's entry.
    EXPECT_FALSE(Velo::RegisteredWindowClasses().empty());
    for (const Registration& registration : Registrations) {
        SCOPED_TRACE(registration.name);
        const wxClassInfo* base = wxClassInfo::FindClass(registration.base);
        ASSERT_NE(base, nullptr);
        const std::unique_ptr<wxObject> object(wxCreateDynamicObject(registration.name));
        ASSERT_NE(object, nullptr) << "not creatable by its name";
        EXPECT_EQ(wxString(object->GetClassInfo()->GetClassName()), registration.name);
        EXPECT_TRUE(object->IsKindOf(base));
    }
}

} // namespace
