#pragma once

// Process-wide switches of the 3D charge of a loaded volume, set by the application at start from its
// preferences and read when a volume is made or charged. Any thread.
namespace Visualization {

// Off: a volume makes no 3D image at all (off at start).
void SetVolumeChargingOff(bool off);
bool IsVolumeChargingOff();
// The reduced 3D image is built on a thread of its own while the full-resolution volume shows (on at
// start); otherwise on the calling thread.
void SetAsynchronousCharging(bool on);
bool IsAsynchronousCharging();
// A quarter of the usual reduction with the quick trilinear resampler, without the rendering model's
// optional filter (off at start).
void SetFastCharging(bool on);
bool IsFastCharging();
// The charge also makes the gradient tables of the processor's ray caster for the reduced image
// (RayCastGradients), for the ray caster's thread count at the time of the charge (on at start). The 3D
// views switch it off once they draw through a mapper of the graphics context, which needs none.
void SetRayCastGradientsMade(bool on);
bool AreRayCastGradientsMade();

} // namespace Visualization
