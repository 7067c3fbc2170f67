find_package(VTK REQUIRED COMPONENTS CommonCore CommonDataModel CommonMath FiltersModeling FiltersSources)
orvane_add_benchmark(CollisionDetectionBench SOURCES CollisionDetectionBench.cpp
  LIBS VisuCore VTK::CommonCore VTK::CommonDataModel VTK::CommonMath VTK::FiltersModeling VTK::FiltersSources)
