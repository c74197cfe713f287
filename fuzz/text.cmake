glb_fuzz(fuzz_text_reader ${CMAKE_CURRENT_LIST_DIR}/fuzz_text_reader.cpp glb_text)
glb_fuzz(fuzz_path_rules ${CMAKE_CURRENT_LIST_DIR}/fuzz_path_rules.cpp glb_path)
