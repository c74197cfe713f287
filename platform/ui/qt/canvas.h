// Canvas windows on an image widget.
#pragma once

#include <memory>

#include "platform/ui/canvas_window.h"

namespace glb::ui::qt {

// A hidden top-level window of width by height pixels (at least 1), white.
std::unique_ptr<CanvasWindow> CreateCanvas(int width, int height);

}  // namespace glb::ui::qt
