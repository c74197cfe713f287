// The peers' common base, and the peer behind a window of the layer.
#include "platform/ui/backend.h"

#include "platform/ui/dialog_run.h"

namespace glb::ui {

WindowPeer::~WindowPeer() = default;

const WindowPeer* PeerOf(const Window* window) {
  if (!window) return nullptr;
  if (const auto* dialog = dynamic_cast<const Dialog*>(window)) {
    const DialogRun* run = DialogRun::Of(*dialog);
    return run ? &run->Peer() : nullptr;
  }
  if (const auto* control = dynamic_cast<const Control*>(window)) {
    const ControlSite* site = ControlSite::Of(*control);
    return site ? &site->Peer() : nullptr;
  }
  return dynamic_cast<const WindowPeer*>(window);  // a canvas window is its own peer
}

}  // namespace glb::ui
