#pragma once

// Process-wide settings of the image library.

// Allocate with alignment 0 aligns rows to NxGetDefaultAlignment when on (the start value), else to 1.
void NxSetAlignedAllocation(bool on);
bool NxIsAlignedAllocation();
int NxGetDefaultAlignment();
// Quality of JPEG files that images save; 90 at start.
void NxSetJpegQuality(int quality);
int NxGetJpegQuality();
// Compression of TIFF files that images save: 0 none, 2 (the start value) LZW with horizontal
// differencing (plain LZW for 16-bit samples), any other value plain LZW.
void NxSetTiffCompression(int mode);
int NxGetTiffCompression();
