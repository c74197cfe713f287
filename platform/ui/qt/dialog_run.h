// One run of a template dialog: its Qt dialog, its controls and the members bound to them.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/list_box.h"
#include "platform/ui/qt/surface.h"

namespace glb::ui::qt {

class DialogRun;

// One control of a running dialog. Its widget belongs to the dialog's widget.
class ControlSite {
 public:
  ControlSite(DialogRun& run, const ControlTemplate& control, QWidget* widget,
              std::shared_ptr<Surface> surface);
  ~ControlSite();
  ControlSite(const ControlSite&) = delete;
  ControlSite& operator=(const ControlSite&) = delete;

  int Id() const { return m_id; }
  ControlKind Kind() const { return m_kind; }
  std::uint32_t Styles() const { return m_styles; }
  QWidget* Widget() const { return m_widget; }
  const std::shared_ptr<Surface>& SurfaceOf() const { return m_surface; }
  DialogRun& Run() const { return m_run; }
  Control* Member() const { return m_member; }

  void Bind(Control& member);
  void Unbind();

  // Events from the widget: to the bound member, or to the default handling.
  void Paint();
  void MouseMove(Point client);
  void LeftButtonDown(Point client);
  // The default handling: statics pass mouse events to the dialog; a kind may set its own.
  void DefaultMouseMove(Point client);
  void DefaultLeftButtonDown(Point client);
  std::function<void(Point)> defaultLeftButtonDown;

  void Notify(ui::Notify code);
  // Owner-drawn items: the bound member draws them.
  void DrawItem(const DrawItemRequest& request);

  Point ToDialog(Point client) const;
  // The widget whose area is the client area: a scroll area's viewport, else the widget.
  QWidget* Client() const;

  // The site a member is bound to (null when unbound).
  static ControlSite* Of(const Control& member) { return member.m_site; }

 private:
  DialogRun& m_run;
  int m_id;
  ControlKind m_kind;
  std::uint32_t m_styles;
  QWidget* m_widget;
  std::shared_ptr<Surface> m_surface;
  Control* m_member = nullptr;
};

class DialogWidget;

class DialogRun {
 public:
  DialogRun(Dialog& dialog, const DialogTemplate& dialogTemplate, QWidget* parent);
  ~DialogRun();

  Dialog& Owner() const { return m_dialog; }
  DialogWidget& Widget() const { return *m_widget; }
  const DialogTemplate& Template() const { return m_template; }
  Size BaseUnits() const { return m_baseUnits; }
  ControlSite* Site(int id) const;
  const std::vector<std::unique_ptr<ControlSite>>& Sites() const { return m_sites; }

  // The dialog's handlers, guarded: an exception a handler lets out is reported (ReportError
  // for the layer's Error, a message box otherwise) and stops there, never in the event loop.
  void Guarded(const std::function<void()>& handler) const;
  void Notify(int id, ui::Notify code) const;
  void Paint() const;
  void MouseMove(Point point) const;
  void LeftButtonDown(Point point) const;
  void CancelRequested() const;

  // The running dialog of a dialog object (null when it is not running).
  static DialogRun* Of(const Dialog& dialog) { return dialog.m_run.get(); }

 private:
  Dialog& m_dialog;
  const DialogTemplate& m_template;
  Size m_baseUnits;
  DialogWidget* m_widget;  // owned; deleted by the destructor
  std::vector<std::unique_ptr<ControlSite>> m_sites;
};

class DialogWidget : public QDialog {
 public:
  DialogWidget(DialogRun& run, QWidget* parent);
  const std::shared_ptr<Surface>& SurfaceOf() const { return m_surface; }

  void reject() override;  // Escape and closing: the dialog's OnCancel decides

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  DialogRun& m_run;
  std::shared_ptr<Surface> m_surface;
  bool m_painting = false;
};

}  // namespace glb::ui::qt
