#pragma once

// What the tool strips' tests share: the tab page's part in making the strips for a view container,
// and an anatomic class of a name, colour and limits.
#include "App/Containers/IIntegratedToolsCreator.h"
#include "Core/Parameters/AnatomicClassSetting.h"
#include "Tools/Strips/Tool2DView.h"
#include "Tools/Strips/Tool3DView.h"

#include <wx/sizer.h>

namespace ToolsTest {

// Each strip a child of the container's panel, in a vertical sizer of the panel's own; the last ones
// made are kept.
class StripCreator : public VeloCore::IIntegratedToolsCreator {
public:
    bool Create3DTools(wxPanel* panel, VeloCore::IIntegratedToolsNotificationHanlder* handler) override {
        if (panel == nullptr)
            return false;
        strip3D = new Velo::Tool3DView(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        strip3D->SetNotificationHandler(handler);
        Hold(panel, strip3D);
        return true;
    }
    bool Create2DTools(wxPanel* panel, VeloCore::IIntegratedToolsNotificationHanlder* handler,
                       int& viewType) override {
        if (panel == nullptr)
            return false;
        strip2D = new Velo::Tool2DView(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        strip2D->SetNotificationHandler(handler);
        strip2D->SetPlaneId(viewType);
        Hold(panel, strip2D);
        return true;
    }
    Velo::Tool3DView* strip3D = nullptr;
    Velo::Tool2DView* strip2D = nullptr;

private:
    static void Hold(wxPanel* panel, wxWindow* strip) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(strip, 0, wxEXPAND | wxALL, 0);
        panel->SetSizer(sizer);
    }
};

inline AnatomicClassSetting ClassSetting(const char* name, const wxColour& colour, double lower = -1.0,
                                         double upper = -1.0) {
    AnatomicClassSetting setting;
    setting.m_Name = name;
    setting.m_Colour = colour;
    setting.m_LowerLimit = lower;
    setting.m_UpperLimit = upper;
    return setting;
}

} // namespace ToolsTest
