// Recording device contexts and a window without pixels.
#include "platform/ui/testing/recording_window.h"

#include <utility>

#include "platform/text/codec.h"
#include "platform/ui/error.h"

namespace glb::ui::testing {
namespace {

const char* StyleName(PenStyle style) {
  switch (style) {
    case PenStyle::Dash:
      return "dash";
    case PenStyle::DashDot:
      return "dashdot";
    case PenStyle::Solid:
      break;
  }
  return "solid";
}

std::string Rgb(Colour c) {
  return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

std::string Corners(int left, int top, int right, int bottom) {
  return std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) + " " +
         std::to_string(bottom);
}

std::string Corners(const Rect& r) {
  return Corners(r.left, r.top, r.right, r.bottom);
}

}  // namespace

RecordingDeviceContext::RecordingDeviceContext(std::vector<std::string>& log,
                                               std::unique_ptr<DeviceContext> inner)
    : m_log(log), m_inner(std::move(inner)) {}

RecordingDeviceContext::~RecordingDeviceContext() {
  m_log.push_back("Release");
}

void RecordingDeviceContext::MoveTo(int x, int y) {
  m_log.push_back("MoveTo " + std::to_string(x) + " " + std::to_string(y));
  if (m_inner) m_inner->MoveTo(x, y);
}

void RecordingDeviceContext::LineTo(int x, int y) {
  m_log.push_back("LineTo " + std::to_string(x) + " " + std::to_string(y));
  if (m_inner) m_inner->LineTo(x, y);
}

void RecordingDeviceContext::Rectangle(int left, int top, int right, int bottom) {
  m_log.push_back("Rectangle " + Corners(left, top, right, bottom));
  if (m_inner) m_inner->Rectangle(left, top, right, bottom);
}

void RecordingDeviceContext::FillRect(const Rect& rect, const Brush& brush) {
  m_log.push_back("FillRect " + Corners(rect) + " " + Rgb(brush.colour));
  if (m_inner) m_inner->FillRect(rect, brush);
}

void RecordingDeviceContext::FocusRect(const Rect& rect) {
  m_log.push_back("FocusRect " + Corners(rect));
  if (m_inner) m_inner->FocusRect(rect);
}

Pen RecordingDeviceContext::SelectPen(const Pen& pen) {
  m_log.push_back(std::string("SelectPen ") + StyleName(pen.style) + " " +
                  std::to_string(pen.width) + " " + Rgb(pen.colour));
  Pen previous = std::exchange(m_pen, pen);
  return m_inner ? m_inner->SelectPen(pen) : previous;
}

Brush RecordingDeviceContext::SelectBrush(const Brush& brush) {
  m_log.push_back("SelectBrush " + Rgb(brush.colour));
  Brush previous = std::exchange(m_brush, brush);
  return m_inner ? m_inner->SelectBrush(brush) : previous;
}

void RecordingDeviceContext::IntersectClipRect(const Rect& rect) {
  m_log.push_back("IntersectClipRect " + Corners(rect));
  if (m_inner) m_inner->IntersectClipRect(rect);
}

RasterOp RecordingDeviceContext::SetRasterOp(RasterOp op) {
  m_log.push_back(std::string("SetRasterOp ") + (op == RasterOp::Invert ? "invert" : "copy"));
  RasterOp previous = std::exchange(m_rop, op);
  return m_inner ? m_inner->SetRasterOp(op) : previous;
}

void RecordingDeviceContext::SetTextColour(Colour colour) {
  m_log.push_back("SetTextColour " + Rgb(colour));
  if (m_inner) m_inner->SetTextColour(colour);
}

void RecordingDeviceContext::TextOut(int x, int y, const std::wstring& text) {
  m_log.push_back("TextOut " + std::to_string(x) + " " + std::to_string(y) + " " +
                  text::ToUtf8(text));
  if (m_inner) m_inner->TextOut(x, y, text);
}

void RecordingDeviceContext::TextOutScaled(int x, int baselineY, const std::wstring& text,
                                           int pixelHeight) {
  m_log.push_back("TextOutScaled " + std::to_string(x) + " " + std::to_string(baselineY) + " " +
                  std::to_string(pixelHeight) + " " + text::ToUtf8(text));
  if (m_inner) m_inner->TextOutScaled(x, baselineY, text, pixelHeight);
}

RecordingWindow::RecordingWindow(Rect client, Window* inner) : m_client(client), m_inner(inner) {}

Rect RecordingWindow::ClientRect() const {
  return m_inner ? m_inner->ClientRect() : m_client;
}

std::unique_ptr<DeviceContext> RecordingWindow::GetDC() {
  if (m_failNext) {
    m_failNext = false;
    m_log.push_back("GetDC failed");
    throw Error("无法取得窗口的设备上下文。");
  }
  m_log.push_back("GetDC");
  return std::make_unique<RecordingDeviceContext>(m_log, m_inner ? m_inner->GetDC() : nullptr);
}

}  // namespace glb::ui::testing
