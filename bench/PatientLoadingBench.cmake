# Needs an X display (xvfb-run): the patient dialog is the real window.
orvane_add_benchmark(PatientLoadingBench DISPLAY SOURCES PatientLoadingBench.cpp
  LIBS VeloTools VeloApp VeloCore DataSources Phantom VolumeLoading DicomFile PlatformWin32
  PROCESSORS 4)
