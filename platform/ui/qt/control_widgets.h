// The widgets of template controls, and their texts.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/ui/qt/dialog_run.h"
#include "platform/ui/resources.h"

namespace glb::ui::qt {

// Creates the widget of one template control in the dialog widget and its site; the widget is
// placed at rect (dialog client pixels).
std::unique_ptr<ControlSite> CreateControl(DialogRun& run, const ControlTemplate& control,
                                           QWidget* dialog, const QRect& rect);

// The text of a control's widget (caption, edit text, group title); empty for lists and trees.
QString WidgetText(const QWidget* widget);
void SetWidgetText(QWidget* widget, const QString& text);

}  // namespace glb::ui::qt
