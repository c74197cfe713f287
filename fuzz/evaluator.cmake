# The expression evaluator on random text and random variables.
glb_fuzz(fuzz_evaluator ${CMAKE_CURRENT_LIST_DIR}/fuzz_evaluator.cpp glbhostkit)
