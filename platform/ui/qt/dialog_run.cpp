// One run of a template dialog: its Qt dialog, its controls and the members bound to them.
#include "platform/ui/qt/dialog_run.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <cstdio>

#include "platform/text/codec.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/error.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt/control_widgets.h"
#include "platform/ui/qt/fonts.h"
#include "platform/ui/qt/icon_image.h"
#include "platform/ui/qt/image_widget.h"
#include "platform/ui/qt/strings.h"

namespace glb::ui::qt {

ControlSite::ControlSite(DialogRun& run, const ControlTemplate& control, QWidget* widget,
                         std::shared_ptr<Surface> surface)
    : m_run(run),
      m_id(control.id),
      m_kind(control.kind),
      m_styles(control.styles),
      m_widget(widget),
      m_surface(std::move(surface)) {}

ControlSite::~ControlSite() {
  Unbind();
}

void ControlSite::Bind(Control& member) {
  Unbind();
  if (member.m_site) member.m_site->Unbind();
  m_member = &member;
  member.m_site = this;
}

void ControlSite::Unbind() {
  if (m_member) m_member->m_site = nullptr;
  m_member = nullptr;
}

QWidget* ControlSite::Client() const {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(m_widget)) return area->viewport();
  return m_widget;
}

Point ControlSite::ToDialog(Point client) const {
  const QPoint p = Client()->mapTo(&m_run.Widget(), QPoint(client.x, client.y));
  return {p.x(), p.y()};
}

void ControlSite::Paint() {
  if (m_member) m_run.Guarded([this] { m_member->OnPaint(); });
}

void ControlSite::MouseMove(Point client) {
  if (m_member)
    m_run.Guarded([this, client] { m_member->OnMouseMove(client); });
  else
    DefaultMouseMove(client);
}

void ControlSite::LeftButtonDown(Point client) {
  if (m_member)
    m_run.Guarded([this, client] { m_member->OnLButtonDown(client); });
  else
    DefaultLeftButtonDown(client);
}

void ControlSite::DefaultMouseMove(Point client) {
  if (m_kind == ControlKind::Static) m_run.MouseMove(ToDialog(client));
}

void ControlSite::DefaultLeftButtonDown(Point client) {
  if (defaultLeftButtonDown)
    defaultLeftButtonDown(client);
  else if (m_kind == ControlKind::Static)
    m_run.LeftButtonDown(ToDialog(client));
}

void ControlSite::Notify(ui::Notify code) {
  m_run.Notify(m_id, code);
}

void ControlSite::DrawItem(const DrawItemRequest& request) {
  auto* list = dynamic_cast<ListBox*>(m_member);
  if (list) m_run.Guarded([list, &request] { list->DrawItem(request); });
}

DialogRun::DialogRun(Dialog& dialog, const DialogTemplate& dialogTemplate, QWidget* parent)
    : m_dialog(dialog),
      m_template(dialogTemplate),
      m_baseUnits(DialogBaseUnits(dialogTemplate.fontFace, dialogTemplate.fontPoints)),
      m_widget(new DialogWidget(*this, parent)) {
  m_widget->setFont(DialogFont(std::wstring(dialogTemplate.fontFace), dialogTemplate.fontPoints));
  const Rect client =
      DialogUnitsToPixels(0, 0, dialogTemplate.width, dialogTemplate.height, m_baseUnits);
  m_widget->setFixedSize(client.Width(), client.Height());
  m_widget->setWindowTitle(ToQt(m_dialog.Caption()));
  if (!m_dialog.SmallIcon().IsNull()) m_widget->setWindowIcon(ToQIcon(m_dialog.SmallIcon()));
  for (const ControlTemplate& control : dialogTemplate.controls) {
    const Rect r =
        DialogUnitsToPixels(control.x, control.y, control.width, control.height, m_baseUnits);
    m_sites.push_back(
        CreateControl(*this, control, m_widget, QRect(r.left, r.top, r.Width(), r.Height())));
  }
  // The first control of the template is on top and first in the tab order.
  for (auto it = m_sites.rbegin(); it != m_sites.rend(); ++it)
    (*it)->Widget()->raise();
  QWidget* previous = nullptr;
  for (const auto& site : m_sites) {
    if (site->Widget()->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, site->Widget());
    previous = site->Widget();
  }
}

DialogRun::~DialogRun() {
  m_sites.clear();  // unbinds the members first
  delete m_widget;
}

ControlSite* DialogRun::Site(int id) const {
  for (const auto& site : m_sites)
    if (site->Id() == id) return site.get();
  return nullptr;
}

void DialogRun::Guarded(const std::function<void()>& handler) const {
  try {
    handler();
  } catch (const Error& error) {
    ReportError(error);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dialog %d: %s\n", m_template.id, error.what());
    ShowMessageBox(text::FromUtf8(error.what()), MessageButtons::Ok, MessageIcon::Stop);
  }
}

void DialogRun::Notify(int id, ui::Notify code) const {
  Guarded([this, id, code] { m_dialog.Dispatch(id, code); });
}

void DialogRun::Paint() const {
  Guarded([this] { m_dialog.OnPaint(); });
}

void DialogRun::MouseMove(Point point) const {
  Guarded([this, point] { m_dialog.OnMouseMove(point); });
}

void DialogRun::LeftButtonDown(Point point) const {
  Guarded([this, point] { m_dialog.OnLButtonDown(point); });
}

void DialogRun::CancelRequested() const {
  Guarded([this] { m_dialog.OnCancel(); });
}

DialogWidget::DialogWidget(DialogRun& run, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_run(run),
      m_surface(std::make_shared<Surface>(this, palette().color(QPalette::Window))) {
  setModal(true);
  setSizeGripEnabled(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void DialogWidget::reject() {
  m_run.CancelRequested();
}

void DialogWidget::paintEvent(QPaintEvent* event) {
  // Qt also repaints the dialog under a control that repaints itself (a button's hover); the
  // dialog's own paint handler runs only when some of its own area is to be painted, as
  // children are clipped out of their parent on the platform the module was designed for.
  QRegion own = event->region();
  for (const QObject* child : children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (widget && widget->isVisible() && !widget->isWindow()) own -= widget->geometry();
  }
  if (!own.isEmpty() && !m_painting) {
    m_painting = true;
    m_run.Paint();
    m_painting = false;
  }
  QPainter painter(this);
  m_surface->Paint(painter, event->rect());
}

void DialogWidget::mouseMoveEvent(QMouseEvent* event) {
  m_run.MouseMove(EventPoint(event));
}

void DialogWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_run.LeftButtonDown(EventPoint(event));
}

}  // namespace glb::ui::qt
