find_package(DCMTK REQUIRED CONFIG)
find_package(GDCM REQUIRED CONFIG)
orvane_add_benchmark(VolumeLoadingBench SOURCES VolumeLoadingBench.cpp
  LIBS Phantom VolumeLoading DataModuleVolume DicomFile PlatformWin32 DCMTK::dcmdata DCMTK::dcmjpeg gdcmMSFF)
