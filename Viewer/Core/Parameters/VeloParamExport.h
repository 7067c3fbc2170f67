#pragma once

#include "Core/Config/VeloParameter.h"

#include <wx/filename.h>

#include <string>

// The user's export preferences ("Export", per-user store): the export directory and whether it is
// used, the file format of screenshots, and whether a snapshot asks for a description. Keys "Export
// Directory" (the full native path), "Use Export Directory" and "Snapshot ask description" (switches
// stored as text) and "Screenshots Format".
class VeloParamExport : public VeloParameter {
public:
    VeloParamExport();
    // Format "tif", the question on.
    VeloParamExport(const wxString& directory, bool useDirectory);
    // The section name of the other; its values when it is an export section, else the defaults.
    explicit VeloParamExport(const VeloParameter& other);

    // Each key found replaces its default; always true.
    bool Load(const wxString& suffix) override;
    // Writes the four keys when the stored section differs.
    bool Save(const wxString& suffix) override;
    wxString ToString() const override;
    void SetDefaults() override;

    // The directories designate the same entry; the switches and the format are equal.
    bool operator==(const VeloParamExport& other) const;
    bool operator!=(const VeloParamExport& other) const { return !(*this == other); }

    wxFileName m_ExportDirectory;
    bool m_UseExportDirectory = false;
    std::string m_ScreenshotFormat;
    bool m_AskSnapshotDescription = true;
};
