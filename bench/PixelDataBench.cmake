find_package(DCMTK REQUIRED CONFIG)
orvane_add_benchmark(PixelDataBench SOURCES PixelDataBench.cpp LIBS DicomFile NxVolume DCMTK::dcmdata DCMTK::dcmjpeg)
