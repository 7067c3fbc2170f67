#pragma once

// Core types, status codes and library version records of the performance primitives.

#include <cstdint>

using Ipp8u = uint8_t;
using Ipp8s = int8_t;
using Ipp16u = uint16_t;
using Ipp16s = int16_t;
using Ipp32s = int32_t;
using Ipp32f = float;
using Ipp64f = double;

// 0 is success; negative values are errors.
using IppStatus = int;
enum : IppStatus {
    ippStsNoErr = 0,
    ippStsBadArgErr = -5,
    ippStsSizeErr = -6,
    ippStsNullPtrErr = -8,
    ippStsMemAllocErr = -9,
    ippStsOutOfRangeErr = -11,
    ippStsInterpolationErr = -22,
    ippStsResizeFactorErr = -23,
    ippStsMaskSizeErr = -33,
    ippStsAnchorErr = -34,
    ippStsDivisorErr = -51,
    ippStsRangeErr = -70,
    ippStsThresholdErr = -75,
    ippStsLUTNofLevelsErr = -106,
    ippStsHistoNofLevelsErr = -107,
    ippStsScaleRangeErr = -110,
};

struct IppiSize {
    int width;
    int height;
};
struct IppiPoint {
    int x;
    int y;
};
struct IppiRect {
    int x;
    int y;
    int width;
    int height;
};

enum IppiAxis { ippAxsHorizontal = 0, ippAxsVertical = 1, ippAxsBoth = 2 };
enum IppRoundMode { ippRndZero = 0, ippRndNear = 1 };

// Interpolation kinds of the geometric functions.
enum : int { IPPI_INTER_NN = 1, IPPI_INTER_LINEAR = 2, IPPI_INTER_CUBIC = 4 };

struct IppLibraryVersion {
    int major;
    int minor;
    int majorBuild;
    int build;
    char targetCpu[4];
    const char* Name;
    const char* Version;
    const char* BuildDate;
};

// Selects the code path for this processor; the portable build has one path and always succeeds.
IppStatus ippStaticInit();
