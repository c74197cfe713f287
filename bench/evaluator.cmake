# Evaluations per second of typical part expressions.
glb_bench(bench_evaluator SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_evaluator.cpp LIBS glbhostkit)
