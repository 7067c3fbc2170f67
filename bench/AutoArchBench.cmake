orvane_add_benchmark(AutoArchBench SOURCES AutoArchBench.cpp LIBS Visualization Phantom NxVolume
  PROCESSORS 8)
