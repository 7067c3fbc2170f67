// The implant manager's check of an implant loaded from a patient's context against the implant
// database: changed catalogue values are taken from the database, and the user is told of a changed
// implant or of one the library no longer holds.
#include <wx/intl.h>
#include <wx/log.h>

#include "Catalogue/ImplantModelFiles.h"
#include "Database/InterfaceDataBase.h"
#include "Manager/CImplantManager.h"
#include "Win32/MessageBox.h"

namespace ImplantLibrary {

namespace {

// The box's text: the heading, then the manufacturer, brand and model of the item.
std::string ImplantText(const wxString& heading, const Orvane::DataModule::ImplantModelDescription& description) {
    const wxString text = heading + " :\n" + wxGetTranslation("Manufacturer") + " : " +
                          wxString::FromUTF8(description.m_ManufacturerName) + "\n" + wxGetTranslation("Brand") +
                          " : " + wxString::FromUTF8(description.m_BrandName) + "\n" + wxGetTranslation("Model") +
                          " : " + wxString::FromUTF8(description.m_ModelName);
    return text.utf8_string();
}

} // namespace

bool CImplantManager::ShouldCheckImplant(const ImplantCatalogItem& item) {
    const Description& description = item.m_Description;
    const bool templatesFound =
        description.m_ModelCode.empty() || ImplantModelFiles(description.m_ModelCode).hasTemplates();
    return !(templatesFound && description.m_HeadDiameter < 0.0 && description.m_HeadLength < 0.0);
}

void CImplantManager::CheckContextImplant(ImplantCatalogItem* item) {
    if (m_DataBase == nullptr || item == nullptr) {
        return;
    }
    Description& description = item->m_Description;
    if (!ShouldCheckImplant(*item)) {
        if (description.m_CatalogueLength < 0.0) {
            description.m_CatalogueLength = 0.8 * description.m_Length;
        }
        return;
    }
    // A library that cannot be read says nothing of what it holds: no implant is told as gone from it.
    // One another program held at its opening is tried again first; one that is still waited for is
    // not open yet.
    if (!OpenAgainIfBusy() || !GetDataBaseProblem().empty()) {
        wxLogMessage("The Implant loaded from context is not checked: the implant library cannot be read");
        return;
    }
    Description stored;
    stored.m_ManufacturerName = description.m_ManufacturerName;
    stored.m_BrandName = description.m_BrandName;
    stored.m_ModelName = description.m_ModelName;
    stored.m_ModelCode = description.m_ModelCode;
    bool found = false;
    {
        const auto guard = LockDataBase();
        found = m_DataBase != nullptr && m_DataBase->GetImplant(stored);
    }
    if (!found) {
        wxLogMessage("The Implant loaded from context is not present in the database");
        Platform::Win32::ShowMessageBox(
            ImplantText(wxGetTranslation("The following implant is not anymore in the implant library"), description),
            "Message");
        return;
    }
    if (stored == description) {
        wxLogMessage("The Implant loaded from context is similar as the implant in database");
        return;
    }
    description = stored;
    wxLogMessage("The Implant loaded from context is different as the implant in database");
    Platform::Win32::ShowMessageBox(ImplantText(wxGetTranslation("The following implant has been updated"), description),
                                    "Message");
}

} // namespace ImplantLibrary
