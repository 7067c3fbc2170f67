/*
 * Chooses how lengths are shown: GetLengthDisplay asks the service slot on each call, so a display
 * installed later takes effect at the next call, and falls back to a millimetre display.
 */
#include "DataSources/LengthDisplay.h"

#include "DataSources/DataSourcesServices.h"
#include "DataSources/PatientInfoRecord.h"

namespace VeloCore {

namespace {

class MillimetreDisplay : public LengthDisplay {
public:
    int GetLengthUnit() const override { return 0; }
    double GetInchPerMillimetre() const override { return 1.0; }
    wxString FormatLength(int, double length) const override { return FormatInfoNumber(length) + wxString(" mm"); }
};

} // namespace

const LengthDisplay& GetLengthDisplay() {
    static const MillimetreDisplay builtIn;
    const LengthDisplay* display = DataSources::Services::LengthDisplay().Peek();
    return display != nullptr ? *display : builtIn;
}

} // namespace VeloCore

namespace DataSources::Services {

Orvane::ServiceSlot<const VeloCore::LengthDisplay>& LengthDisplay() {
    // Created on first use, so the slot exists however early it is asked for.
    static Orvane::ServiceSlot<const VeloCore::LengthDisplay> slot;
    return slot;
}

} // namespace DataSources::Services
