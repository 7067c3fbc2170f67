#pragma once

// JPEG domain: the luminance of planar RGB.

#include "Ipp/IppCore.h"

const IppLibraryVersion* ippjGetLibVersion();

// Y = (76 R + 150 G + 29 B + 128) >> 8.
IppStatus ippiRGBToY_JPEG_8u_P3C1R(const Ipp8u* const pSrcRGB[3], int srcStep, Ipp8u* pDstY, int dstStep,
                                   IppiSize roiSize);
