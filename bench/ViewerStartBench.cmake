find_package(VTK REQUIRED COMPONENTS CommonCore CommonDataModel ImagingCore IOImage RenderingCore RenderingOpenGL2
                                     RenderingVolume RenderingVolumeOpenGL2)
orvane_add_benchmark(ViewerStartBench DISPLAY PROGRAM SOURCES ViewerStartBench.cpp
  LIBS Visualization ViewWatch Phantom VolumeLoading DicomFile PlatformWin32 VTK::CommonCore VTK::CommonDataModel
       VTK::ImagingCore VTK::IOImage VTK::RenderingCore VTK::RenderingOpenGL2 VTK::RenderingVolume
       VTK::RenderingVolumeOpenGL2
  # The views of a thinner series fill too little of their room for the screen's watch to see them drawn.
  SHORT_RUN_SIZES ORVANE_BENCH_SLICES=120)
target_compile_definitions(ViewerStartBench PRIVATE ORVANE_VIEWER_PROGRAM="$<TARGET_FILE:velo2-bellmoor>")
add_dependencies(ViewerStartBench velo2-bellmoor)
vtk_module_autoinit(TARGETS ViewerStartBench MODULES VTK::RenderingOpenGL2 VTK::RenderingVolumeOpenGL2)
# The opens of a series' files, counted by the tests' library of file-open watches where the tests are built.
if(TARGET orvane-file-open-watch)
  target_compile_definitions(ViewerStartBench PRIVATE
    ORVANE_FILE_OPEN_WATCH_LIBRARY="$<TARGET_FILE:orvane-file-open-watch>")
  add_dependencies(ViewerStartBench orvane-file-open-watch)
endif()
