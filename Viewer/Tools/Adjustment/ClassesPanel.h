#pragma once

#include "Core/Parameters/AnatomicClassSetting.h"

#include <wx/panel.h>

#include <vector>

class wxBoxSizer;
class wxColourPickerEvent;
class wxScrollEvent;

namespace VantelGUIFramework::Basics {
class ColourPicker;
class Slider;
class StaticText;
} // namespace VantelGUIFramework::Basics

namespace Velo {

class IClassesPanelHandler;

// One anatomic class of a colour set as a compact row: the class's initial (the whole name as its
// tooltip), a colour swatch that opens a colour chooser, and an opacity slider with its percentage.
// The row keeps what it shows; its edits travel on to the classes panel. GUI thread.
class ClassesPanelItem : public wxPanel {
public:
    ClassesPanelItem();
    ClassesPanelItem(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                     const wxString& name = "ClassesPanelItem");
    ~ClassesPanelItem() override;
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "ClassesPanelItem");

    // An empty name changes nothing.
    void SetClassName(const wxString& name);
    // The opacity as a whole percentage (halves up); false and nothing changed outside 0 to 100.
    bool SetOpacity(double opacity);
    // An invalid colour is ignored. A colour set so has no hue, saturation and value of its own.
    void SetClassColour(const wxColour& colour);
    // Only what differs is set; the class's hue, saturation and value are kept with its colour.
    void SetClass(const AnatomicClassSetting& entry);
    // Name, colour and opacity, and the hue, saturation and value the colour was shown from while no
    // other colour was chosen; -1 in every other value.
    void GetClass(AnatomicClassSetting& entry) const;

    VantelGUIFramework::Basics::StaticText* GetInitialText() const { return m_Initial; }
    VantelGUIFramework::Basics::ColourPicker* GetColourPicker() const { return m_Picker; }
    VantelGUIFramework::Basics::Slider* GetSlider() const { return m_Slider; }
    VantelGUIFramework::Basics::StaticText* GetValueText() const { return m_Value; }

private:
    void OnSlider(wxScrollEvent& event);
    void OnColour(wxColourPickerEvent& event);

    wxString m_Name;
    wxColour m_Colour = *wxWHITE;
    // The colour as the colour set gives it: the swatch shows it in whole bytes, from which the hue,
    // saturation and value read back one step lower, again at every save. -1 when the colour has none.
    double m_ClassHue = -1.0;
    double m_ClassSaturation = -1.0;
    double m_ClassValue = -1.0;
    double m_Opacity = 0.0;
    VantelGUIFramework::Basics::StaticText* m_Initial = nullptr;
    VantelGUIFramework::Basics::ColourPicker* m_Picker = nullptr;
    VantelGUIFramework::Basics::Slider* m_Slider = nullptr;
    VantelGUIFramework::Basics::StaticText* m_Value = nullptr;
};

// The anatomic classes of a colour set, one row each (the 3D adjustment panel makes 6), filled and read
// back by its owner, who is told of every edit through its handler (not owned; none at first). GUI
// thread.
class ClassesPanel : public wxPanel {
public:
    ClassesPanel();
    ClassesPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                 const wxString& name = "ClassesPanel");
    ~ClassesPanel() override;
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                const wxString& name = "ClassesPanel");

    void SetHandler(IClassesPanelHandler* handler) { m_Handler = handler; }
    // The rows made anew, each showing opacity 0 and white.
    void SetItemCount(int count);
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }
    ClassesPanelItem* GetItem(int index) const;
    // Only a list of exactly as many classes as rows is shown; any other is ignored.
    void SetClasses(const std::vector<AnatomicClassSetting>& classes);
    // Every row's class, in row order.
    void GetClasses(std::vector<AnatomicClassSetting>& classes) const;

private:
    void OnThumbTrack(wxScrollEvent& event);
    void OnScrollChanged(wxScrollEvent& event);
    void OnColour(wxColourPickerEvent& event);

    IClassesPanelHandler* m_Handler = nullptr;
    wxBoxSizer* m_Sizer = nullptr;
    std::vector<ClassesPanelItem*> m_Items;
};

} // namespace Velo
