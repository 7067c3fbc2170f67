#pragma once

#include "CodecRegistry/NxImageCodec.h"

#include <cstdio>
#include <string>

struct NxImageCodecOperations;

// The fixed table of formats, in lookup order: JPEG-LS, JPEG, TIFF, PNG, BMP, DICOM, JPEG 2000, PNM;
// after it the fall-back codec "Unknown" (id 8), which can do nothing.

// The first codec with that id, else the fall-back codec; never null.
const NxImageCodec* NxImageCodecFromId(int id);
// By extension: the first codec listing the text after the path's last '.' (ASCII case ignored), else
// the fall-back codec. By content: the first codec one of whose signatures matches the file's bytes,
// else null (also when the file does not open). Null for an empty path in both modes.
const NxImageCodec* NxImageCodecFromFile(const std::string& path, bool byContent);
// Ids of NxImageCodecFromFile's choice; 8 when it chooses none.
int NxImageCodecIdFromExtension(const std::string& path);
int NxImageCodecIdFromContent(const std::string& path);
int NxImageCodecIdFromFile(const std::string& path, bool byContent);

// The extension list of the codec of NxImageCodecFromId (count set to its entries), or null with 0.
const char* const* NxImageCodecGetExtensions(int id, unsigned& count);
unsigned NxImageCodecGetExtensionCount(int id);
// Entry `index` of that list, "" when there is none.
const char* NxImageCodecGetExtension(int id, unsigned index);
const char* NxImageCodecGetName(int id);
unsigned NxImageCodecGetCapabilities(int id);

// Whether the signature's bytes stand at its offset from the file's current position. The position is
// put back whatever the outcome.
bool NxImageCodecSignatureMatches(const NxImageCodecSignature* signature, FILE* file);

// Installs the reading and writing of the format with that id (null removes them). The operations must
// outlive their use; false for an id that no format has.
bool NxImageCodecSetOperations(int id, const NxImageCodecOperations* operations);
