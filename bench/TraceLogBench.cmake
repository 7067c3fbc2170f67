orvane_add_benchmark(TraceLogBench SOURCES TraceLogBench.cpp LIBS TraceLog)
