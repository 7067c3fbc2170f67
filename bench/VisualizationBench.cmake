find_package(VTK REQUIRED COMPONENTS CommonDataModel CommonExecutionModel CommonMath ImagingCore)
orvane_add_benchmark(VisualizationBench SOURCES VisualizationBench.cpp
  LIBS Visualization VTK::CommonDataModel VTK::CommonExecutionModel VTK::CommonMath VTK::ImagingCore)
