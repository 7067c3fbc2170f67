# Needs an X display (xvfb-run); the toolkit's OpenGL classes are initialised here.
find_package(VTK REQUIRED COMPONENTS CommonCore CommonDataModel RenderingCore RenderingOpenGL2 RenderingVolume
                                     RenderingVolumeOpenGL2 InteractionStyle)
orvane_add_benchmark(View3DBench DISPLAY SOURCES View3DBench.cpp
  LIBS Visualization Phantom NxVolume VTK::CommonCore VTK::CommonDataModel VTK::RenderingCore VTK::RenderingOpenGL2
       VTK::RenderingVolume VTK::RenderingVolumeOpenGL2 VTK::InteractionStyle)
vtk_module_autoinit(TARGETS View3DBench
                    MODULES VTK::RenderingOpenGL2 VTK::RenderingVolumeOpenGL2 VTK::InteractionStyle)
