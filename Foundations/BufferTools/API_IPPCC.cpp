/*
 * Binds the colour table to functions resolved by the linker, so Init has no failing path.
 */
#include "API_IPPCC.h"

bool API_IPPCC::Init() {
    ippccGetLibVersion = &::ippccGetLibVersion;
    ippiRGBToYUV_8u_P3R = &::ippiRGBToYUV_8u_P3R;
    ippiYUVToRGB_8u_P3R = &::ippiYUVToRGB_8u_P3R;
    ippiBGRToHLS_8u_P3R = &::ippiBGRToHLS_8u_P3R;
    ippiHLSToBGR_8u_P3R = &::ippiHLSToBGR_8u_P3R;
    return true;
}
