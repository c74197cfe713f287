# The dimension statements: what each draws, the labels it records, the value texts.
glb_test(test_dimensions
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/dimensions_test.cpp
  LIBS glbparts glbui glb_text)
