find_package(DCMTK REQUIRED CONFIG)
orvane_add_benchmark(GalleryBench DISPLAY SOURCES GalleryBench.cpp
  LIBS VeloApp DicomFile DCMTK::dcmdata DCMTK::dcmimgle)
target_include_directories(GalleryBench PRIVATE ${CMAKE_SOURCE_DIR}/FilmComposer/FcLib/tests)
orvane_link_wx(GalleryBench core base)
