// The Qt application of the process: started once, on a display or offscreen.
#pragma once

namespace glb::ui::qt {

// Creates the application once (later calls do nothing): offscreen when OffscreenWanted(), else
// on the display, falling back to offscreen when it cannot be opened. An application the program
// made itself is used when it is a QApplication; false when it is not.
bool StartApplication();
// Whether the application runs on the offscreen platform.
bool Offscreen();
// Runs pending events (repaints) once.
void ProcessApplicationEvents();

}  // namespace glb::ui::qt
