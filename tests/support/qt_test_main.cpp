// The main of test programs that use windows: offscreen unless a display is meant, the window
// system started, the test automation answering every modal window, then the tests.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ui/testing/automation.h"
#include "platform/ui/window_system.h"

namespace {

bool EnvSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Every queued answer must be used by the test that queued it.
class AutomationCases : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { glb::ui::testing::FinishCase(); }
};

}  // namespace

int main(int argc, char** argv) {
  const char* headless = std::getenv("GLB_HEADLESS");
  if ((headless && std::strcmp(headless, "1") == 0) ||
      (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!EnvSet("XDG_RUNTIME_DIR")) {
    // A private runtime folder of this user, as the window system wants one.
    const std::string dir = "/tmp/glb-runtime-" + std::to_string(getuid());
    mkdir(dir.c_str(), 0700);
    struct stat info {};
    if (stat(dir.c_str(), &info) == 0 && info.st_uid == getuid() && (info.st_mode & 0777) == 0700)
      setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // listing needs no windows
  if (!glb::ui::StartWindowSystem()) {
    std::fprintf(stderr, "the window system could not be started\n");
    return 1;
  }
  glb::ui::testing::EnableAutomation([](const std::string& message) { ADD_FAILURE() << message; });
  ::testing::UnitTest::GetInstance()->listeners().Append(new AutomationCases);
  return RUN_ALL_TESTS();
}
