#include "FcLib/Controls/ControlDialogs.h"

namespace FcLib::Services {

Orvane::ServiceSlot<IControlDialogs>& ControlDialogs() {
    static Orvane::ServiceSlot<IControlDialogs> slot;
    return slot;
}

} // namespace FcLib::Services
