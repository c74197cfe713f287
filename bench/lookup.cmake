# The part lookup: two views through the loaded module's entries, and a glb lookup process
# beside glb --help, an empty C++ program and an empty static program, the costs of starting a
# process.
add_executable(bench_empty_program ${CMAKE_CURRENT_LIST_DIR}/empty_program.cpp)
glb_strict(bench_empty_program)
add_executable(bench_static_program ${CMAKE_CURRENT_LIST_DIR}/static_program.cpp)
# The sanitizers' runtimes are shared libraries (and a sanitized build's figures count for nothing).
if(NOT GLB_SANITIZE)
  target_link_options(bench_static_program PRIVATE -static)
endif()
glb_strict(bench_static_program)
glb_bench(bench_lookup SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_lookup.cpp
          LIBS glbhostkit glb_text glbparts_entries ${CMAKE_DL_LIBS})
target_include_directories(bench_lookup PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_definitions(bench_lookup PRIVATE GLB_TOOL="$<TARGET_FILE:glb>"
                                                GLB_MODULE="$<TARGET_FILE:glbparts>"
                                                GLB_EMPTY_PROGRAM="$<TARGET_FILE:bench_empty_program>"
                                                GLB_STATIC_PROGRAM="$<TARGET_FILE:bench_static_program>")
add_dependencies(bench_lookup glb glbparts bench_empty_program bench_static_program)
