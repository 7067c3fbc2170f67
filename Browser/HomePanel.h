#pragma once

#include <array>

#include <wx/panel.h>

namespace VantelGUIFramework::Basics {
class RadioButton;
class StaticText;
} // namespace VantelGUIFramework::Basics

namespace Glimmer {

// The browser's home page: three choices, each a radio button with its description below it:
// open a volume, open a report, install the application and data. The main frame enables the choices
// the scan found material for and asks which one is selected. GUI thread.
class HomePanel : public wxPanel {
public:
    explicit HomePanel(wxWindow* parent);

    // Enables each choice by its flag and selects exactly one: the volume choice when volumes are there,
    // else the report choice, else the install choice; none when nothing is available.
    void SetOptions(bool volumes, bool reports, bool install);
    bool IsVolumeSelected() const;
    bool IsReportSelected() const;

    VantelGUIFramework::Basics::RadioButton* GetVolumeOption() const { return m_Volume; }
    VantelGUIFramework::Basics::RadioButton* GetReportOption() const { return m_Report; }
    VantelGUIFramework::Basics::RadioButton* GetInstallOption() const { return m_Install; }

private:
    void OnSize(wxSizeEvent& event);

    VantelGUIFramework::Basics::RadioButton* m_Volume = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_Report = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_Install = nullptr;
    std::array<VantelGUIFramework::Basics::StaticText*, 3> m_Descriptions{};
};

} // namespace Glimmer
