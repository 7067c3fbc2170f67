orvane_add_benchmark(VolumeBench SOURCES VolumeBench.cpp LIBS NxVolume
  PROCESSORS 8)
