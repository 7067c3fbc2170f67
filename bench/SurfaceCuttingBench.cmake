find_package(VTK REQUIRED COMPONENTS CommonCore CommonDataModel CommonExecutionModel FiltersCore FiltersSources
                                     RenderingCore)
orvane_add_benchmark(SurfaceCuttingBench SOURCES SurfaceCuttingBench.cpp
  LIBS Visualization VTK::CommonCore VTK::CommonDataModel VTK::CommonExecutionModel VTK::FiltersCore
       VTK::FiltersSources VTK::RenderingCore)
