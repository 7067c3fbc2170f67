#pragma once

#include <string>

namespace IOWrapper {

// Why a file of a volume does not hold its slice whole, in words naming the file, as a read of its frames
// would find it: it is no DICOM file, its header does not read, it lacks its pixel data, or these hold
// less than its header says (the native bytes of every frame its rows, columns, samples and bits make,
// or a compressed fragment for each frame, each whole inside the file). Empty for a file that holds them all,
// and for an image whose header does not describe its frames. The file is read, its pixel data are not
// decoded. Any thread.
std::string WhyNotWhole(const std::string& path);

} // namespace IOWrapper
