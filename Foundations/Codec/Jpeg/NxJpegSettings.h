#pragma once

// Process-wide JPEG settings. Encoders copy them when they are made, so a running or prepared encode
// keeps the values it was made with.

int GetDefaultJpegQuality();
int GetJpegQuality();
// Stored clamped to 0..100.
void SetJpegQuality(int quality);

// 1 means lossless; any other value lossy.
int GetDefaultJpegCompressionMode();
int GetJpegCompressionMode();
const int& SetJpegCompressionMode(const int& mode);
