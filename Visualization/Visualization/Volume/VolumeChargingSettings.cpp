/*
 * Keeps four independent switches as process-wide atomics, so a setter on one thread and a getter
 * on another need no lock. A caller that reads two of them may see one before and one after a
 * change.
 */
#include "Visualization/Volume/VolumeChargingSettings.h"

#include <atomic>

namespace Visualization {
namespace {

std::atomic<bool> chargingOff{false};
std::atomic<bool> asynchronous{true};
std::atomic<bool> fast{false};
std::atomic<bool> gradients{true};

} // namespace

void SetVolumeChargingOff(bool off) {
    chargingOff = off;
}

bool IsVolumeChargingOff() {
    return chargingOff;
}

void SetAsynchronousCharging(bool on) {
    asynchronous = on;
}

bool IsAsynchronousCharging() {
    return asynchronous;
}

void SetFastCharging(bool on) {
    fast = on;
}

bool IsFastCharging() {
    return fast;
}

void SetRayCastGradientsMade(bool on) {
    gradients = on;
}

bool AreRayCastGradientsMade() {
    return gradients;
}

} // namespace Visualization
