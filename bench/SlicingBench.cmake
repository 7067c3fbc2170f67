find_package(VTK REQUIRED COMPONENTS CommonCore CommonDataModel CommonExecutionModel ImagingCore)
orvane_add_benchmark(SlicingBench SOURCES SlicingBench.cpp
  LIBS Visualization VTK::CommonCore VTK::CommonDataModel VTK::CommonExecutionModel VTK::ImagingCore)
