# glb_qt_test_main: the main of test programs that use windows (tests/support/qt_test_main.cpp).
# Link it instead of a gtest main: glb_test(NAME SOURCES ... LIBS glb_qt_test_main ...).
add_library(glb_qt_test_main OBJECT ${CMAKE_CURRENT_LIST_DIR}/qt_test_main.cpp)
target_include_directories(glb_qt_test_main PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(glb_qt_test_main PUBLIC glbui GTest::gtest)
glb_strict(glb_qt_test_main)
# Under the sanitizers the test programs map the window system's backend at start-up instead of
# loading it when the window system starts: g++ 12's leak checker crashes on the dynamic TLS of
# libraries loaded later by dlopen (Qt's) once other threads have used it. StartWindowSystem then
# finds the backend already loaded.
if(GLB_SANITIZE)
  target_link_libraries(glb_qt_test_main PUBLIC glbui_qt)
  target_link_options(glb_qt_test_main PUBLIC LINKER:--no-as-needed)
endif()
