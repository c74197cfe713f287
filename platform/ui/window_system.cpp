// Starting the window system: Qt Widgets on a display, or on Qt's offscreen platform.
#include "platform/ui/window_system.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ui/qt/fonts.h"

namespace glb::ui {
namespace {

bool EnvSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

bool WantHeadless() {
  const char* headless = std::getenv("GLB_HEADLESS");
  if (headless && std::strcmp(headless, "1") == 0) return true;
  return !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY");
}

QApplication* g_app = nullptr;  // reachable for the life of the process
QtMessageHandler g_nextHandler = nullptr;

// Offscreen, Qt notes every window feature the platform lacks ("This plugin does not support
// propagateSizeHints()"); those notes say nothing about the program and are dropped.
void FilterOffscreenNotes(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
    return;
  if (g_nextHandler)
    g_nextHandler(type, context, message);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

bool StartWindowSystem() {
  if (g_app) return true;
  if (QCoreApplication* existing = QCoreApplication::instance()) {
    g_app = qobject_cast<QApplication*>(existing);  // an application made by the program
    return g_app != nullptr;
  }
  if (WantHeadless()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (!EnvSet("QT_QPA_PLATFORM")) {
    // A display that cannot be opened falls back to offscreen instead of ending the program.
    qputenv("QT_QPA_PLATFORM", EnvSet("WAYLAND_DISPLAY") && !EnvSet("DISPLAY")
                                   ? "wayland;xcb;offscreen"
                                   : "xcb;wayland;offscreen");
  }
  static int argc = 1;
  static char name[] = "glbparts";
  static char* argv[] = {name, nullptr};
  g_app = new QApplication(argc, argv);
  if (Headless()) g_nextHandler = qInstallMessageHandler(FilterOffscreenNotes);
  // The classic style: tree lines and buttons, sunken edges; the same on every platform plugin.
  if (QStyle* style = QStyleFactory::create("Windows")) QApplication::setStyle(style);
  QApplication::setFont(qt::DialogFont(L"MS Shell Dlg", 9));
  return true;
}

bool WindowSystemRunning() {
  return g_app != nullptr;
}

bool Headless() {
  return g_app && QGuiApplication::platformName() == QLatin1String("offscreen");
}

void ProcessEvents() {
  if (!g_app) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace glb::ui
