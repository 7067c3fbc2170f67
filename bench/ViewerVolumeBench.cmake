orvane_add_benchmark(ViewerVolumeBench SOURCES ViewerVolumeBench.cpp
  LIBS VeloApp Visualization Phantom VolumeLoading DicomFile PlatformWin32)
