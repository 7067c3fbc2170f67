find_package(JPEG REQUIRED)
find_package(DCMTK REQUIRED CONFIG)
orvane_add_benchmark(JpegCodecBench SOURCES JpegCodecBench.cpp LIBS NxCodecJpeg ${JPEG_LIBRARIES} DCMTK::dcmjpeg)
