#pragma once

#include <cstddef>
#include <cstdint>

namespace OrvaneFuzz {

// One input of the TIFF metadata record's fuzz target and corpus: the first byte picks the image the
// record belongs to (its channels and size, among sizes that lead the reader down each of its
// paths), the other bytes are the record. Whether the record was read.
bool ReadTiffMetadataInput(const uint8_t* data, size_t size);

} // namespace OrvaneFuzz
