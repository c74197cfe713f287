// Icons of the layer as Qt icons.
#pragma once

#include <QIcon>

#include "platform/ui/icon.h"

namespace glb::ui::qt {

// A null QIcon for a null icon.
QIcon ToQIcon(const Icon& icon);

}  // namespace glb::ui::qt
