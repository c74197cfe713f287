// Leak-checker suppressions for the system libraries under the window system, for sanitizer
// builds: fontconfig keeps its configuration and, on a display, D-Bus its connection buffers for
// the life of the process, and neither frees them. Defined here, not in the backend: the leak
// checker looks for this function when the process starts, before any backend is loaded.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}
