find_package(DCMTK REQUIRED CONFIG)
find_package(GDCM REQUIRED CONFIG)
orvane_add_benchmark(DicomCodecBench SOURCES DicomCodecBench.cpp
  LIBS NxCodecDicom NxCodecJpeg2000 DCMTK::dcmdata DCMTK::dcmimgle DCMTK::dcmjpeg gdcmMSFF)
