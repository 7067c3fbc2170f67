#include "DataSources/LengthDisplay.h"

#include "DataSources/PatientInfoRecord.h"

#include <atomic>

namespace VeloCore {

namespace {

class MillimetreDisplay : public LengthDisplay {
public:
    int GetLengthUnit() const override { return 0; }
    double GetInchPerMillimetre() const override { return 1.0; }
    wxString FormatLength(int, double length) const override { return FormatInfoNumber(length) + wxString(" mm"); }
};

std::atomic<const LengthDisplay*>& Installed() {
    static std::atomic<const LengthDisplay*> display{nullptr};
    return display;
}

} // namespace

void SetLengthDisplay(const LengthDisplay* display) { Installed().store(display); }

const LengthDisplay& GetLengthDisplay() {
    static const MillimetreDisplay builtIn;
    const LengthDisplay* display = Installed().load();
    return display != nullptr ? *display : builtIn;
}

} // namespace VeloCore
