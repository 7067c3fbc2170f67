#pragma once

#include "API_Static.h"

#include "Ipp/IppJpeg.h"

// The JPEG-domain functions of the performance primitives, one member per entry point in binding order.
class API_IPPJ : public API_Static {
public:
    bool Init() override;

    decltype(&::ippjGetLibVersion) ippjGetLibVersion = nullptr;
    decltype(&::ippiRGBToY_JPEG_8u_P3C1R) ippiRGBToY_JPEG_8u_P3C1R = nullptr;
};
