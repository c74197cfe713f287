// A window as drawing code sees it: a client rectangle and device contexts on its image.
#pragma once

#include <memory>

#include "platform/ui/device_context.h"
#include "platform/ui/types.h"

namespace glb::ui {

class Window {
 public:
  virtual ~Window() = default;

  // Client area in client pixels; left and top are 0.
  virtual Rect ClientRect() const = 0;

  // A device context drawing into the backing image; throws Error when none can be made.
  virtual std::unique_ptr<DeviceContext> GetDC() = 0;
};

}  // namespace glb::ui
