# The drawing-file reader and the converters on random bytes.
glb_fuzz(fuzz_drawing_file ${CMAKE_CURRENT_LIST_DIR}/fuzz_drawing_file.cpp glbconvert)
