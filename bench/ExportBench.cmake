orvane_add_benchmark(ExportBench SOURCES ExportBench.cpp
  LIBS VeloApp DataSources Phantom DicomFile PlatformWin32)
