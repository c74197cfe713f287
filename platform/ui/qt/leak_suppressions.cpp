// Leak-checker suppressions for the system libraries under the window layer, for sanitizer
// builds: fontconfig keeps its configuration and, on a display, D-Bus its connection buffers for
// the life of the process, and neither frees them.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}
