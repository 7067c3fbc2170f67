/*
 * Points the vision table's members at the linked library's functions; the binding has no failing
 * step.
 */
#include "API_IPPCV.h"

bool API_IPPCV::Init() {
    ippcvGetLibVersion = &::ippcvGetLibVersion;
    ippiAbsDiff_8u_C1R = &::ippiAbsDiff_8u_C1R;
    ippiAbsDiff_16u_C1R = &::ippiAbsDiff_16u_C1R;
    ippiMean_StdDev_8u_C1R = &::ippiMean_StdDev_8u_C1R;
    ippiMean_StdDev_16u_C1R = &::ippiMean_StdDev_16u_C1R;
    return true;
}
