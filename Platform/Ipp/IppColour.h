#pragma once

// Colour-conversion domain: planar RGB to YUV and back, BGR to HLS and back.

#include "Ipp/IppCore.h"

const IppLibraryVersion* ippccGetLibVersion();

IppStatus ippiRGBToYUV_8u_P3R(const Ipp8u* const pSrc[3], int srcStep, Ipp8u* const pDst[3], int dstStep,
                              IppiSize roiSize);
IppStatus ippiYUVToRGB_8u_P3R(const Ipp8u* const pSrc[3], int srcStep, Ipp8u* const pDst[3], int dstStep,
                              IppiSize roiSize);
// Source planes blue, green, red; destination hue (0..254 a full turn), lightness, saturation.
IppStatus ippiBGRToHLS_8u_P3R(const Ipp8u* const pSrc[3], int srcStep, Ipp8u* const pDst[3], int dstStep,
                              IppiSize roiSize);
// Destination planes blue, green, red.
IppStatus ippiHLSToBGR_8u_P3R(const Ipp8u* const pSrc[3], int srcStep, Ipp8u* const pDst[3], int dstStep,
                              IppiSize roiSize);
