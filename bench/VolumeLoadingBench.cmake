find_package(DCMTK REQUIRED CONFIG)
find_package(GDCM REQUIRED CONFIG)
orvane_add_benchmark(VolumeLoadingBench SOURCES VolumeLoadingBench.cpp
  LIBS Phantom VolumeLoading DataModuleVolume DicomFile PlatformWin32 DCMTK::dcmdata DCMTK::dcmjpeg gdcmMSFF)
# The fresh process of one load whose peak memory the benchmark reads, built beside it.
add_executable(VolumeLoadOnce VolumeLoadOnce.cpp)
target_link_libraries(VolumeLoadOnce PRIVATE Phantom VolumeLoading DataModuleVolume DicomFile PlatformWin32)
add_dependencies(VolumeLoadingBench VolumeLoadOnce)
