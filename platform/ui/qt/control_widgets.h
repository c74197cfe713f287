// The widgets of template controls, and their texts.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/ui/backend.h"
#include "platform/ui/qt/control_peer.h"
#include "platform/ui/resources.h"

namespace glb::ui::qt {

// Creates the widget of one template control in the dialog widget and its peer; the widget is
// placed at rect (dialog client pixels) and reports to events.
std::unique_ptr<QtControlPeer> CreateControl(const ControlTemplate& control, QWidget* dialog,
                                             const QRect& rect, ControlEvents& events);

// The text of a control's widget (caption, edit text, group title); empty for lists and trees.
QString WidgetText(const QWidget* widget);
void SetWidgetText(QWidget* widget, const QString& text);

}  // namespace glb::ui::qt
