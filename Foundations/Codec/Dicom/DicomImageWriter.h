#pragma once

#include "CodecRegistry/NxImageCodec.h"

#include <cstdint>
#include <string>
#include <vector>

// The single-frame secondary-capture file of a buffer: explicit VR little endian, native pixel data,
// anonymous patient and study values, the current date and time and new UIDs below the organisation
// root. Buffers of 1 (MONOCHROME2) or 3 (RGB) channels of one- or two-byte samples only.

// The whole file into `file`; false, with `file` empty, for a buffer it cannot write or a cancel.
bool WriteDicomImage(std::vector<unsigned char>& file, const NxBuffer2D& buffer, NxImageProgressCallback progress,
                     void* progressData);

// One explicit VR little endian element appended to a group's bytes; odd values get a zero pad byte.
void AppendDicomElement(std::vector<unsigned char>& group, uint16_t groupNumber, uint16_t element, const char* vr,
                        const void* value, uint32_t length);
// The group length element and the group's bytes appended to `file`; the group's bytes are emptied.
void WriteDicomGroup(uint16_t groupNumber, std::vector<unsigned char>& group, std::vector<unsigned char>& file);
