# Needs an X display (xvfb-run): the canvas's views are real windows drawing the phantom.
orvane_add_benchmark(AdjustmentBench DISPLAY SOURCES AdjustmentBench.cpp
  LIBS VeloApp VeloCore Visualization VisuWx Phantom VolumeLoading DicomFile PlatformWin32)
