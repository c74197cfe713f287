# The test programs of platform/text. glb_test links no test main, so each adds gtest's.
foreach(name IN ITEMS text_reader codec text_writer)
  glb_test(test_${name} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${name}_test.cpp LIBS glb_text)
  target_link_libraries(test_${name} PRIVATE GTest::gtest_main)
endforeach()
