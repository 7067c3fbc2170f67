#include "App/Views/VeloViewServices.h"

namespace Velo::Services {

Orvane::ServiceSlot<IVeloCanvas3D>& SharedCanvas() {
    static Orvane::ServiceSlot<IVeloCanvas3D> slot;
    return slot;
}

} // namespace Velo::Services
