#pragma once

#include <wx/string.h>

namespace VeloCore {

// How the user wants lengths shown: the application's unit preference and length texts, which
// live above the data side. The application installs its own at start (DataSourcesServices.h).
class LengthDisplay {
public:
    virtual ~LengthDisplay() = default;
    // The length unit code (0 millimetre, 1 mil, 2 inch).
    virtual int GetLengthUnit() const = 0;
    // Inches in one millimetre as the preferences give it.
    virtual double GetInchPerMillimetre() const = 0;
    // The display text of a length already in the unit of the code.
    virtual wxString FormatLength(int unit, double length) const = 0;
};

// The length display the information record uses: the installed one (DataSources::Services::
// LengthDisplay()), else the built-in one, which shows millimetres as "<number> mm". GUI thread, like
// the installation.
const LengthDisplay& GetLengthDisplay();

} // namespace VeloCore
