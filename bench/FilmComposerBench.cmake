# The print job runs into a PDF file through the film composer tests' print runner: only beside the
# tests' build.
if(TARGET FcTesting)
  orvane_add_benchmark(FilmComposerBench DISPLAY SOURCES FilmComposerBench.cpp
    LIBS FcLib FcTesting GUIFramework BufferTools DicomFile DicomImageLoader NxImage TraceLog PlatformWin32 Threads::Threads)
  target_include_directories(FilmComposerBench PRIVATE ${CMAKE_SOURCE_DIR}/FilmComposer/FcLib/tests)
  orvane_link_wx(FilmComposerBench core base)
endif()
