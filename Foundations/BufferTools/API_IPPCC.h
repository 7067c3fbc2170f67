#pragma once

#include "API_Static.h"

#include "Ipp/IppColour.h"

// The colour-conversion functions of the performance primitives, one member per entry point in binding order.
class API_IPPCC : public API_Static {
public:
    bool Init() override;

    decltype(&::ippccGetLibVersion) ippccGetLibVersion = nullptr;
    decltype(&::ippiRGBToYUV_8u_P3R) ippiRGBToYUV_8u_P3R = nullptr;
    decltype(&::ippiYUVToRGB_8u_P3R) ippiYUVToRGB_8u_P3R = nullptr;
    decltype(&::ippiBGRToHLS_8u_P3R) ippiBGRToHLS_8u_P3R = nullptr;
    decltype(&::ippiHLSToBGR_8u_P3R) ippiHLSToBGR_8u_P3R = nullptr;
};
