find_package(VTK REQUIRED COMPONENTS CommonCore CommonDataModel ImagingCore)
orvane_add_benchmark(View2DFilterBench SOURCES View2DFilterBench.cpp
  LIBS Visualization VTK::CommonCore VTK::CommonDataModel VTK::ImagingCore)
