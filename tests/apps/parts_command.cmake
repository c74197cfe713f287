glb_test(test_glb_parts SOURCES ${CMAKE_CURRENT_LIST_DIR}/parts_command_test.cpp LIBS glb_text)
target_compile_definitions(test_glb_parts PRIVATE GLB_TOOL="$<TARGET_FILE:glb>")
add_dependencies(test_glb_parts glb)
