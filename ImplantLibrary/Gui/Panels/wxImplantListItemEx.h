#pragma once

#include "Panels/wxImplantDataSetImplantListCtrlItemData.h"

namespace ImplantLibrary {

// A row of the catalogue list with favourites: the catalogue row with a star in its first cell, the
// ordinary picture at the image base of the list's image list, the favourite one after it. GUI thread.
class wxImplantListItemEx : public wxImplantDataSetImplantListCtrlItemData {
public:
    wxImplantListItemEx() = default;
    explicit wxImplantListItemEx(const ImplantCatalogItem& item) : wxImplantDataSetImplantListCtrlItemData(item) {}

    // Beyond the columns: true, nothing filled in.
    bool GetColumnInfo(int column, wxString& heading, int& format, int& width) const override;
    int GetImage() const override;
    // The star in the first column only.
    int GetColumnImage(int column) const override;

    bool IsFavorite() const { return GetItem().m_Description.m_FirstFlag; }
    void SetFavorite(bool favorite) { GetItem().m_Description.m_FirstFlag = favorite; }
    // Where the owning list put the ordinary star.
    static void SetImageBase(int base) { s_ImageBase = base; }
    static int GetImageBase() { return s_ImageBase; }

private:
    static int s_ImageBase;
};

} // namespace ImplantLibrary
