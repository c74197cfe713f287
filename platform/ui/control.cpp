// Controls of a dialog as program code sees them.
#include "platform/ui/control.h"

#include "platform/ui/dialog.h"
#include "platform/ui/error.h"
#include "platform/ui/qt/control_widgets.h"
#include "platform/ui/qt/dialog_run.h"
#include "platform/ui/qt/strings.h"

namespace glb::ui {

Control::Control() = default;

Control::~Control() {
  if (m_site) m_site->Unbind();
}

int Control::Id() const {
  return m_site ? m_site->Id() : 0;
}

Dialog* Control::Owner() const {
  return m_site ? &m_site->Run().Owner() : nullptr;
}

Rect Control::ClientRect() const {
  if (!m_site) return {};
  const QWidget* client = m_site->Client();
  return {0, 0, client->width(), client->height()};
}

std::unique_ptr<DeviceContext> Control::GetDC() {
  if (!m_site) throw Error("控件未打开，无法绘图。");
  if (!m_site->SurfaceOf()) throw Error("控件 " + std::to_string(m_site->Id()) + " 不能绘图。");
  return qt::MakeDeviceContext(m_site->SurfaceOf());
}

void Control::SetText(const std::wstring& text) {
  if (m_site) qt::SetWidgetText(m_site->Widget(), qt::ToQt(text));
}

std::wstring Control::Text() const {
  return m_site ? qt::FromQt(qt::WidgetText(m_site->Widget())) : std::wstring();
}

void Control::SetFocus() {
  if (m_site) m_site->Widget()->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const {
  return m_site && m_site->Widget()->hasFocus();
}

void Control::Enable(bool enable) {
  if (m_site) m_site->Widget()->setEnabled(enable);
}

bool Control::IsEnabled() const {
  return m_site && m_site->Widget()->isEnabled();
}

void Control::Invalidate() {
  if (m_site) m_site->Client()->update();
}

Point Control::ToDialog(Point client) const {
  return m_site ? m_site->ToDialog(client) : client;
}

Point Control::FromDialog(Point dialogClient) const {
  if (!m_site) return dialogClient;
  const QPoint p =
      m_site->Client()->mapFrom(&m_site->Run().Widget(), QPoint(dialogClient.x, dialogClient.y));
  return {p.x(), p.y()};
}

void Control::OnPaint() {}

void Control::OnMouseMove(Point client) {
  if (m_site) m_site->DefaultMouseMove(client);
}

void Control::OnLButtonDown(Point client) {
  if (m_site) m_site->DefaultLeftButtonDown(client);
}

bool Control::CanBindTo(ControlKind, std::uint32_t) const {
  return true;
}

}  // namespace glb::ui
