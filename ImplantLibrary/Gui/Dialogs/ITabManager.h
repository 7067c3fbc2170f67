#pragma once

#include <array>

#include <wx/string.h>

#include "Catalogue/ImplantCatalogItem.h"

namespace ImplantLibrary {

// The part flags of the current implant: byte 0 while the abutment part is active, byte 2 while the
// sleeve part is active; bytes 1 and 3 stay 0.
using PartFlags = std::array<unsigned char, 4>;

// What the pages and side panels of the implant dialog ask of the dialog: they never talk to each other,
// only to the dialog, which holds the one current implant they read and change. GUI thread.
class ITabManager {
public:
    using Description = Orvane::DataModule::ImplantModelDescription;

    // The page set of a mode: 0 the edit page, 1 the library page, 2 the loading page.
    virtual void SetMode(const int& mode) = 0;
    // A page changed the current implant or a part's activity.
    virtual void OnImplantChanged() = 0;
    // The library list is to be filled again.
    virtual void RefreshLibrary() = 0;
    // The edit page creates a new implant (0) or edits the current one (1).
    virtual void SetEditKind(unsigned char kind) = 0;
    virtual void EnableOk(bool enable) = 0;
    // Ends the dialog so that the library wizard can be opened.
    virtual void RequestLibraryManagement() = 0;
    // Leaves the edit page, applying it or not.
    virtual void EndEdit(bool apply) = 0;
    // The current implant goes back to a blank catalogue item.
    virtual void ResetImplant() = 0;
    // Activates or deactivates the part pages.
    virtual void SetPartOptions(bool abutment, bool sleeve) = 0;
    // The status text and enabled state of the part pages.
    virtual void SetPartPagesStatus(const wxString& text, bool enable) = 0;
    // Stores an implant's favourite flag.
    virtual void SetFavorite(const Description& description, bool favorite) = 0;
    virtual const Description& GetCurrentImplant() = 0;
    virtual Description& GetCurrentImplantForEdit() = 0;
    virtual AbutmentData& GetAbutmentData() = 0;
    virtual SleeveData& GetSleeveData() = 0;
    virtual PartFlags& GetPartFlags() = 0;
    // The implant to replace is not in the library list.
    virtual void NoteReplacedImplantMissing() = 0;

protected:
    ~ITabManager() = default;
};

} // namespace ImplantLibrary
