#pragma once

#include "Core/Config/VeloParameter.h"

#include <wx/filename.h>

// The payload of print, snapshot and slice-extraction requests ("Print", notifications 13, 40 and
// 64). Neither stored nor written to XML.
class VeloParamPrint : public VeloParameter {
public:
    VeloParamPrint();
    // The other values at their defaults.
    explicit VeloParamPrint(bool direct);
    // The section name of the other; its values when it is a print section, else the defaults.
    explicit VeloParamPrint(const VeloParameter& other);

    void SetDefaults() override;

    // Every value; the two file values when they designate the same entry.
    bool operator==(const VeloParamPrint& other) const;
    bool operator!=(const VeloParamPrint& other) const { return !(*this == other); }

    // Printed through the print manager by the 3D view.
    bool m_Direct = false;
    // The name under which the images are printed or extracted, and their description.
    wxString m_Name;
    wxString m_Description;
    // The receiving view extracts its slices as images instead of printing them.
    bool m_Extract = false;
    // The view type concerned.
    int m_ViewType = 0;
    // The slice type of a layout print: 0 prints the whole layout, another the sliced images of the
    // views of that slice type.
    int m_Count = 0;
    // The template of a layout print; when unset it is looked up by the layout's title.
    wxFileName m_File;
    // At least one item of the export tool is selected.
    bool m_Selection = false;
    // A layout print checks its template and starts the print program for sliced images; otherwise
    // sliced images are only written.
    bool m_Final = true;
};
