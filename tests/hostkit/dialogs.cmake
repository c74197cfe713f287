# The host's dialog services.
glb_test(hostkit_dialogs_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/dialogs_test.cpp
  LIBS glb_qt_test_main glbhostkit glbui)
