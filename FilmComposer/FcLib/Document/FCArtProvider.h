#pragma once

#include <wx/artprov.h>

namespace FcLib {

// The film composer's icons and button pictures, answered by art id from the pictures compiled into
// the program (drawn at build time from FCArtTable.txt). Pushed in front of the suite's provider
// while the film composer runs, so an id it does not know falls through to the suite's. GUI thread
// only.
class FCArtProvider : public wxArtProvider {
public:
    FCArtProvider() = default;
    ~FCArtProvider() override;

protected:
    // The stored picture of the id (compared whole and case-sensitively) whatever the client and size;
    // the null bitmap for an id outside the table.
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
};

} // namespace FcLib
