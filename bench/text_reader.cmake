glb_bench(bench_text_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_text_reader.cpp LIBS glb_text)
