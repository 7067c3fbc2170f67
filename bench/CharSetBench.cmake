orvane_add_benchmark(CharSetBench SOURCES CharSetBench.cpp LIBS DataTypes)
