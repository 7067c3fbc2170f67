# Needs an X display (xvfb-run): the rows are real windows of the toolkit.
orvane_add_benchmark(GuiFrameworkBench DISPLAY SOURCES GuiFrameworkBench.cpp LIBS GUIFramework)
