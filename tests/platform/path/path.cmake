# The test programs of platform/path.
foreach(name IN ITEMS path_rules path_files)
  glb_test(test_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}_test.cpp LIBS glb_path)
endforeach()
