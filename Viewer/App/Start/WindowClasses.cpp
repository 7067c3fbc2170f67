/*
 * Builds one list of the toolkit's class records, where naming a class in wxCLASSINFO refers to
 * its static record and so makes the linker take in the library member that defines it.
 */
#include "App/Start/WindowClasses.h"

#include "Controls/Button.h"
#include "Controls/Button2.h"
#include "Controls/CheckBox.h"
#include "Controls/ColourPicker.h"
#include "Controls/MultiRangeEvent.h"
#include "Controls/MultiRangeSlider.h"
#include "Controls/PopupWin.h"
#include "Controls/RadioButton.h"
#include "Controls/ScrollBar.h"
#include "Controls/Slider.h"
#include "Controls/StaticText.h"
#include "Controls/TextCtrl.h"
#include "Controls/ToggleButton.h"
#include "Controls/ToggleButton2.h"
#include "Controls/ToggleButtonMultiMode.h"
#include "Controls/ToolButton.h"
#include "Controls/VListBox.h"
#include "Windows/Frame.h"
#include "Windows/ModalDialog.h"
#include "Windows/Notebook.h"
#include "Windows/Panel.h"
#include "Windows/ScrolledWindow.h"
#include "Windows/SettingsDialog.h"
#include "Windows/TransparentCover.h"
#include "Windows/WizardDialog.h"

#include <wx/object.h>

namespace Velo {

// A class to be created by name needs both its header above and its entry here: without a
// reference elsewhere its record may not be linked, and wxCreateDynamicObject then returns null
// for its name.
const std::vector<const wxClassInfo*>& RegisteredWindowClasses() {
    using namespace VantelGUIFramework::Basics;
    using namespace VantelGUIFramework::Advanced;
    // Built once, at the first call. The pointers lead to static records the list does not own, so
    // nobody deletes them. The leading :: takes the global ScrolledWindow, whatever the two
    // namespaces above declare.
    static const std::vector<const wxClassInfo*> classes{
        wxCLASSINFO(Frame),           wxCLASSINFO(TransparentCover),
        wxCLASSINFO(ModalDialog),     wxCLASSINFO(Button),
        wxCLASSINFO(ToggleButton),    wxCLASSINFO(CheckBox),
        wxCLASSINFO(Notebook),        wxCLASSINFO(Button2),
        wxCLASSINFO(StaticText),      wxCLASSINFO(SettingsDialog),
        wxCLASSINFO(Panel),           wxCLASSINFO(::ScrolledWindow),
        wxCLASSINFO(Slider),          wxCLASSINFO(MultiRangeSlider),
        wxCLASSINFO(MultiRangeEvent), wxCLASSINFO(ToggleButtonMultiMode),
        wxCLASSINFO(ColourPicker),    wxCLASSINFO(TextCtrl),
        wxCLASSINFO(RadioButton),     wxCLASSINFO(ToolButton),
        wxCLASSINFO(ToggleButton2),   wxCLASSINFO(ScrollBar),
        wxCLASSINFO(PopupWin),        wxCLASSINFO(VListBox),
        wxCLASSINFO(WizardDialog)};
    return classes;
}

} // namespace Velo
