#include "Visualization/Volume/VolumeChargingSettings.h"

#include <atomic>

namespace Visualization {
namespace {

std::atomic<bool> chargingOff{false};
std::atomic<bool> asynchronous{true};
std::atomic<bool> fast{false};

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

} // namespace Visualization
