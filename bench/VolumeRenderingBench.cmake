# Needs an X display (xvfb-run); the toolkit's OpenGL classes are initialised here.
find_package(VTK REQUIRED COMPONENTS CommonCore CommonDataModel RenderingCore RenderingOpenGL2 RenderingVolume
                                     RenderingVolumeOpenGL2)
orvane_add_benchmark(VolumeRenderingBench DISPLAY SOURCES VolumeRenderingBench.cpp
  LIBS Visualization NxVolume VTK::CommonCore VTK::CommonDataModel VTK::RenderingCore VTK::RenderingOpenGL2
       VTK::RenderingVolume VTK::RenderingVolumeOpenGL2)
vtk_module_autoinit(TARGETS VolumeRenderingBench MODULES VTK::RenderingOpenGL2 VTK::RenderingVolumeOpenGL2)
