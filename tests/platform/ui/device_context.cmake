# Device contexts on window images, the recording context, text in device contexts.
glb_test(ui_device_context_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/device_context_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/recording_window_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/text_out_test.cpp
  LIBS glb_qt_test_main glbui)
