find_package(VTK REQUIRED COMPONENTS CommonCore CommonDataModel CommonExecutionModel ImagingCore ImagingGeneral)
orvane_add_benchmark(SliceImagesBench SOURCES SliceImagesBench.cpp
  LIBS Visualization VTK::CommonCore VTK::CommonDataModel VTK::CommonExecutionModel VTK::ImagingCore
       VTK::ImagingGeneral)
