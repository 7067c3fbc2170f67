/*
 * Declares per-pixel absolute differences of two one-channel images and the mean with standard
 * deviation of one, for 8-bit and 16-bit samples; each image carries its own step, and results
 * come back through pointers while the return value holds the status.
 */
#pragma once

// Computer-vision domain: absolute differences and the mean with the standard deviation.

#include "Ipp/IppCore.h"

const IppLibraryVersion* ippcvGetLibVersion();

IppStatus ippiAbsDiff_8u_C1R(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step, Ipp8u* pDst,
                             int dstStep, IppiSize roiSize);
IppStatus ippiAbsDiff_16u_C1R(const Ipp16u* pSrc1, int src1Step, const Ipp16u* pSrc2, int src2Step,
                              Ipp16u* pDst, int dstStep, IppiSize roiSize);
// Population standard deviation.
IppStatus ippiMean_StdDev_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, Ipp64f* pMean,
                                 Ipp64f* pStdDev);
IppStatus ippiMean_StdDev_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roiSize, Ipp64f* pMean,
                                  Ipp64f* pStdDev);
