// Recording device contexts and a window without pixels, for tests and tracing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/device_context.h"
#include "platform/ui/window.h"

namespace glb::ui::testing {

// Appends one text per call to a log, with its integer arguments, e.g. "MoveTo 10 20",
// "LineTo 30 40", "SelectPen dashdot 1 255 0 0", "Release". When inner is given every call is
// also passed on to it (tracing a real window).
class RecordingDeviceContext : public DeviceContext {
 public:
  RecordingDeviceContext(std::vector<std::string>& log, std::unique_ptr<DeviceContext> inner);
  ~RecordingDeviceContext() override;  // logs "Release"
  // DeviceContext operations; each logs and forwards.
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRect(const Rect& rect, const Brush& brush) override;
  void FocusRect(const Rect& rect) override;
  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override;
  void IntersectClipRect(const Rect& rect) override;
  RasterOp SetRasterOp(RasterOp op) override;
  void SetTextColour(Colour colour) override;
  void TextOut(int x, int y, const std::wstring& text) override;

 private:
  std::vector<std::string>& m_log;
  std::unique_ptr<DeviceContext> m_inner;
  Pen m_pen;
  Brush m_brush;
  RasterOp m_rop = RasterOp::Copy;
};

// A window that records the calls of its device contexts, optionally on top of a real window.
class RecordingWindow : public Window {
 public:
  explicit RecordingWindow(Rect client, Window* inner = nullptr);
  Rect ClientRect() const override;
  std::unique_ptr<DeviceContext> GetDC() override;  // logs "GetDC"

  const std::vector<std::string>& Calls() const { return m_log; }
  void ClearCalls() { m_log.clear(); }
  // The next GetDC throws ui::Error (the failure path of drawing code).
  void FailNextGetDC() { m_failNext = true; }

 private:
  Rect m_client;
  Window* m_inner;
  std::vector<std::string> m_log;
  bool m_failNext = false;
};

}  // namespace glb::ui::testing
