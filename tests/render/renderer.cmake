# The preview renderer: fit, clip rule, chords, pens and palette, arrowheads, texts, labels.
glb_test(test_renderer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/renderer_fit_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/renderer_draw_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/renderer_labels_test.cpp
  LIBS glbparts glbui)

# PreviewPartFile, with the window layer's test automation answering its message box.
glb_test(test_preview_part_file
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/preview_part_file_test.cpp
  LIBS glb_qt_test_main glbparts glbui glb_text)
