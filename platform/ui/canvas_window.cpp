// Canvas windows, made by the window system.
#include "platform/ui/canvas_window.h"

#include "platform/ui/backend.h"

namespace glb::ui {

std::unique_ptr<CanvasWindow> CanvasWindow::Create(int width, int height) {
  Backend* backend = RunningBackend();
  return backend ? backend->CreateCanvas(width, height) : nullptr;
}

}  // namespace glb::ui
