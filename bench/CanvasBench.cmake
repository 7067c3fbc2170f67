# Needs an X display (xvfb-run): the layouts' views are real windows drawing the phantom.
orvane_add_benchmark(CanvasBench DISPLAY SOURCES CanvasBench.cpp
  LIBS VeloApp VeloCore Visualization VisuWx Phantom VolumeLoading DicomFile PlatformWin32)
