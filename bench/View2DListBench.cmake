find_package(VTK REQUIRED COMPONENTS CommonCore CommonDataModel ImagingCore ImagingGeneral RenderingCore)
orvane_add_benchmark(View2DListBench DISPLAY SOURCES View2DListBench.cpp
  LIBS Visualization NxVolume VTK::CommonCore VTK::CommonDataModel VTK::ImagingCore VTK::ImagingGeneral
       VTK::RenderingCore
  PROCESSORS 6)
