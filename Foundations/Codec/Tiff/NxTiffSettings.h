#pragma once

// The codec library's TIFF compression, process-wide: 0 none, 1 LZW, 2 LZW with horizontal
// differencing (plain LZW for 16-bit samples). Starts at GetDefaultTiffCompression.
int GetTiffCompression();
void SetTiffCompression(int value);
int GetDefaultTiffCompression();
