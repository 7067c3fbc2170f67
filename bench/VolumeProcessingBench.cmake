find_package(VTK REQUIRED COMPONENTS CommonCore CommonDataModel CommonExecutionModel ImagingGeneral)
orvane_add_benchmark(VolumeProcessingBench SOURCES VolumeProcessingBench.cpp
  LIBS Visualization BufferTools VTK::CommonCore VTK::CommonDataModel VTK::CommonExecutionModel
       VTK::ImagingGeneral
  PROCESSORS 6)
