#pragma once

#include "DataSources/LengthDisplay.h"

namespace VeloCore {

// How the viewer shows lengths on the data side: in the user's unit (the "LengthUnit" of the
// measurement conventions), converted and written by the viewer's own length texts. The program's
// start-up installs it (DataSources::Services::LengthDisplay()) and its main holds the token.
// Asked on the GUI thread: it reads the settings stores.
class UserLengthDisplay : public LengthDisplay {
public:
    UserLengthDisplay() = default;
    UserLengthDisplay(const UserLengthDisplay&) = delete;
    UserLengthDisplay& operator=(const UserLengthDisplay&) = delete;

    // The user's unit: the per-user value of the shared conventions, else the one the per-user store
    // kept in its former place ("/Units" of the application group), else the machine-wide value,
    // else millimetres.
    int GetLengthUnit() const override;
    double GetInchPerMillimetre() const override;
    wxString FormatLength(int unit, double length) const override;
};

} // namespace VeloCore
