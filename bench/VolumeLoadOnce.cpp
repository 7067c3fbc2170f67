// The child of VolumeLoadingBench's PeakResident: one load of the files a list names, one a line,
// through the volume reader on all cores as the viewer makes it, alone in a fresh process that holds
// the reader's code and nothing of the benchmark's peers. Prints the process's peak resident memory and
// its resident memory before the load, in kilobytes; exits 1 when the load fails. With --default-heap
// the C library's heap stays as it starts, without the programs' own set-up, to see what that set-up
// changes in a load's peak.
//   VolumeLoadOnce [--default-heap] <list>
#include "SliceVolume.h"

#include "DicomFile/VantelFileDataAdapter.h"
#include "VolumeLoading/DCMReader.h"
#include "Win32/ProcessHeap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Kilobytes of a line of /proc/self/status ("VmHWM", "VmRSS").
long StatusKilobytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + std::strlen(key) + 1);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool defaultHeap = argc == 3 && std::strcmp(argv[1], "--default-heap") == 0;
    if (argc != 2 && !defaultHeap)
        return 2;
    if (!defaultHeap)
        Platform::Win32::ConfigureProcessHeap();
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    std::vector<std::string> files;
    std::ifstream list(argv[argc - 1]);
    for (std::string line; std::getline(list, line);)
        if (!line.empty())
            files.push_back(line);
    const long before = StatusKilobytes("VmRSS:");
    SliceVolume volume;
    VeloCore::DCMReader reader;
    if (files.empty() || !reader.Load(&volume, files))
        return 1;
    std::printf("%ld %ld\n", StatusKilobytes("VmHWM:"), before);
    return 0;
}
