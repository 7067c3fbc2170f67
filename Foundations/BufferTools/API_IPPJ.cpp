/*
 * Points both JPEG table entries at functions the linker resolved.
 */
#include "API_IPPJ.h"

bool API_IPPJ::Init() {
    ippjGetLibVersion = &::ippjGetLibVersion;
    ippiRGBToY_JPEG_8u_P3C1R = &::ippiRGBToY_JPEG_8u_P3C1R;
    return true;
}
