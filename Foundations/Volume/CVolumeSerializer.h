#pragma once

#include <cstdint>
#include <string>

// Receives a ".vol" file slice by slice in file order (the volume's last slice first). The base
// implementations do nothing and answer true.
class CVolumeSerializer {
public:
    virtual ~CVolumeSerializer() = default;

    virtual bool Begin(int width, int height, int depth, int bits, int extra);
    virtual bool AddSlice(int index, const unsigned char* data, int64_t byteCount);
    virtual bool End();
    virtual bool Abort();

    // Reads the file in chunks of 32 slices, bytes put in machine order. A false AddSlice ends the load
    // with false; a read that fails or comes short calls Abort and answers false.
    bool Load(const std::string& path, int bytesPerSample, int extra);
};
