# Device contexts with arguments anywhere in the int range: clipping, dash phase, inversion.
glb_test(ui_raster_limits_test
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/raster_limits_test.cpp
  LIBS glb_qt_test_main glbui)
