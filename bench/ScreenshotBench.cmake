# Needs an X display (xvfb-run): the screenshot's text bands are drawn by the toolkit.
orvane_add_benchmark(ScreenshotBench DISPLAY SOURCES ScreenshotBench.cpp
  LIBS VeloApp VeloCore Visualization)
target_include_directories(ScreenshotBench PRIVATE ${CMAKE_SOURCE_DIR}/Viewer/App/Views/tests)
