#pragma once

#include "API_Static.h"

#include "Ipp/IppVision.h"

// The computer-vision functions of the performance primitives, one member per entry point in binding order.
class API_IPPCV : public API_Static {
public:
    bool Init() override;

    decltype(&::ippcvGetLibVersion) ippcvGetLibVersion = nullptr;
    decltype(&::ippiAbsDiff_8u_C1R) ippiAbsDiff_8u_C1R = nullptr;
    decltype(&::ippiAbsDiff_16u_C1R) ippiAbsDiff_16u_C1R = nullptr;
    decltype(&::ippiMean_StdDev_8u_C1R) ippiMean_StdDev_8u_C1R = nullptr;
    decltype(&::ippiMean_StdDev_16u_C1R) ippiMean_StdDev_16u_C1R = nullptr;
};
