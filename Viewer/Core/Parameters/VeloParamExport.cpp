/*
 * Keeps the export directory, whether it is used, the screenshot format and whether a snapshot
 * asks for a description. Load puts stored entries over the defaults, and Save writes all four
 * values once any of them differs from the stored section. The directory lives in memory as a
 * wxFileName and the format as UTF-8 text, so both are converted on the way in and out.
 */
#include "Core/Parameters/VeloParamExport.h"

#include "Core/Config/NumberForms.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/Parameters/SameFileEntry.h"
#include "Core/Vocabulary/ParameterKeys.h"

#include "Common/WxUtf8.h"

using namespace VeloKeys::Export;

namespace {
const wxString SectionName = wxS("Export");
}

VeloParamExport::VeloParamExport() : VeloParameter(SectionName) {
    SetDefaults();
}

VeloParamExport::VeloParamExport(const wxString& directory, bool useDirectory) : VeloParameter(SectionName) {
    // Sets the screenshot format and the description question, which the arguments do not cover;
    // the directory and its switch are then replaced.
    SetDefaults();
    // wxFileName takes the last part of a path without a closing separator as a file name:
    // "/data/out" becomes directory "/data" and name "out". GetFullPath joins them again, so code
    // wanting the whole folder should use that rather than GetPath.
    m_ExportDirectory = wxFileName(directory);
    m_UseExportDirectory = useDirectory;
}

VeloParamExport::VeloParamExport(const VeloParameter& other) : VeloParameter(other) {
    if (const auto* same = dynamic_cast<const VeloParamExport*>(&other)) {
        *this = *same;
    } else {
        SetDefaults();
    }
}

bool VeloParamExport::Load(const wxString& suffix) {
    // Needed for a reused object, since each entry below is assigned only when it is found.
    SetDefaults();
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    wxString text;
    if (paths.ReadString(ExportDirectory.GetKey(), text, true)) {
        m_ExportDirectory = wxFileName(text);
    }
    if (paths.ReadString(UseExportDirectory.GetKey(), text, true)) {
        m_UseExportDirectory = SwitchFromText(text);
    }
    if (paths.ReadString(ScreenshotsFormat.GetKey(), text, true)) {
        m_ScreenshotFormat = Foundations::Common::ToUtf8(text);
    }
    if (paths.ReadString(SnapshotAskDescription.GetKey(), text, true)) {
        m_AskSnapshotDescription = SwitchFromText(text);
    }
    return true;
}

bool VeloParamExport::Save(const wxString& suffix) {
    VeloParamExport stored;
    stored.Load(suffix);
    if (stored == *this) {
        return false;
    }
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath(GetKeyPath(suffix), false);
    bool written =
        paths.WriteString(ExportDirectory.GetKey(), m_ExportDirectory.GetFullPath(wxPATH_NATIVE), true);
    // The earlier outcome is combined after the call, so all four entries are attempted and one
    // failure still makes the final result false.
    written =
        paths.WriteString(UseExportDirectory.GetKey(), SwitchToText(m_UseExportDirectory), true) && written;
    written = paths.WriteString(ScreenshotsFormat.GetKey(), wxString::FromUTF8(m_ScreenshotFormat), true) &&
              written;
    written =
        paths.WriteString(SnapshotAskDescription.GetKey(), SwitchToText(m_AskSnapshotDescription), true) &&
        written;
    return FinishSave(written);
}

wxString VeloParamExport::ToString() const {
    return TextEntry(ExportDirectory, m_ExportDirectory.GetFullPath(wxPATH_NATIVE)) + wxS("\n") +
           TextEntry(UseExportDirectory, FormatSwitch(m_UseExportDirectory)) + wxS("\n") +
           TextEntry(ScreenshotsFormat, wxString::FromUTF8(m_ScreenshotFormat)) + wxS("\n") +
           TextEntry(SnapshotAskDescription, FormatSwitch(m_AskSnapshotDescription)) + wxS("\n");
}

void VeloParamExport::SetDefaults() {
    // Leaves a file name with no path at all, which stands for no chosen directory.
    m_ExportDirectory.Clear();
    m_UseExportDirectory = false;
    m_ScreenshotFormat = DefaultScreenshotFormat;
    m_AskSnapshotDescription = true;
}

// Directories go through IsSameFileEntry instead of a plain text comparison, and the format text
// must match exactly, including case.
bool VeloParamExport::operator==(const VeloParamExport& other) const {
    return IsSameFileEntry(m_ExportDirectory, other.m_ExportDirectory) &&
           m_UseExportDirectory == other.m_UseExportDirectory &&
           m_ScreenshotFormat == other.m_ScreenshotFormat &&
           m_AskSnapshotDescription == other.m_AskSnapshotDescription;
}
