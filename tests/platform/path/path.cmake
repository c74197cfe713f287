# The test programs of platform/path. glb_test links no test main, so each adds gtest's.
foreach(name IN ITEMS path_rules path_files)
  glb_test(test_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}_test.cpp LIBS glb_path)
  target_link_libraries(test_${name} PRIVATE GTest::gtest_main)
endforeach()
