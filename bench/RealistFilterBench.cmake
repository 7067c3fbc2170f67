find_package(VTK REQUIRED COMPONENTS CommonCore CommonDataModel ImagingGeneral)
orvane_add_benchmark(RealistFilterBench SOURCES RealistFilterBench.cpp
  LIBS Visualization Phantom NxVolume VTK::CommonCore VTK::CommonDataModel VTK::ImagingGeneral
  PROCESSORS 8)
