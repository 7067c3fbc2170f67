find_package(VTK REQUIRED COMPONENTS CommonCore CommonDataModel CommonExecutionModel ImagingStencil)
orvane_add_benchmark(ClipBench SOURCES ClipBench.cpp
  LIBS Visualization VTK::CommonCore VTK::CommonDataModel VTK::CommonExecutionModel VTK::ImagingStencil)
