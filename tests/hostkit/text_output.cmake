# The host's text output.
glb_test(hostkit_text_output_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/text_output_test.cpp
  LIBS glb_qt_test_main glbhostkit glbui)
