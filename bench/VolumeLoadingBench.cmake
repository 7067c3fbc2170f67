find_package(DCMTK REQUIRED CONFIG)
find_package(GDCM REQUIRED CONFIG)
orvane_add_benchmark(VolumeLoadingBench SOURCES VolumeLoadingBench.cpp
  LIBS Phantom VolumeLoading DataModuleVolume DicomFile DCMTK::dcmdata DCMTK::dcmjpeg gdcmMSFF)
