#include "App/Views/VeloViewServices.h"

#include "App/Implants/ImplantDialogs.h"

namespace Velo::Services {

Orvane::ServiceSlot<IVeloCanvas3D>& SharedCanvas() {
    static Orvane::ServiceSlot<IVeloCanvas3D> slot;
    return slot;
}

Orvane::ServiceSlot<IImplantDialogs>& ImplantDialogs() {
    static Orvane::ServiceSlot<IImplantDialogs> slot;
    return slot;
}

} // namespace Velo::Services
