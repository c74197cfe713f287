// A program that does nothing and maps no library (linked statically): what creating, running
// and ending a process costs on the machine, the kernel's share alone, under the empty C++
// program (which adds the loader and the C++ runtime).
int main() {
  return 0;
}
