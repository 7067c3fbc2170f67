orvane_add_benchmark(BrowserScanBench SOURCES BrowserScanBench.cpp
  LIBS Glimmer VeloApp VeloCore DataSources VolumeLoading Phantom DicomFile PlatformWin32)
