// INI text: lines classified on the fly, looked up and edited in place.
#include "hostkit/ini_text.h"

#include "hostkit/blanks.h"
#include "platform/text/case_fold.h"

namespace glb::hostkit {
namespace {

struct Line {
  enum Kind { kOther, kSection, kKey } kind = kOther;
  std::wstring_view name;   // section or key
  std::wstring_view value;  // of a key
};

Line Classify(std::wstring_view text) {
  std::wstring_view line = TrimBlanks(text);
  if (line.empty() || line.front() == L';' || line.front() == L'#') return {};
  if (line.front() == L'[') {
    std::size_t close = line.find(L']');
    if (close == std::wstring_view::npos) return {};
    return {Line::kSection, TrimBlanks(line.substr(1, close - 1)), {}};
  }
  std::size_t equals = line.find(L'=');
  if (equals == std::wstring_view::npos) return {};
  std::wstring_view key = TrimBlanks(line.substr(0, equals));
  if (key.empty()) return {};
  return {Line::kKey, key, TrimBlanks(line.substr(equals + 1))};
}

bool HasLineBreak(std::wstring_view text) {
  return text.find_first_of(L"\r\n") != std::wstring_view::npos;
}

}  // namespace

IniText::IniText(std::wstring_view text) {
  if (!text.empty() && text.front() == L'\uFEFF') text.remove_prefix(1);
  while (!text.empty()) {
    std::size_t end = text.find(L'\n');
    std::wstring_view line = text.substr(0, end);
    if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
    m_lines.emplace_back(line);
    if (end == std::wstring_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

std::optional<IniText::Entry> IniText::Locate(std::wstring_view section,
                                              std::wstring_view key) const {
  bool inSection = false;
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    Line line = Classify(m_lines[i]);
    if (line.kind == Line::kSection) {
      inSection = text::EqualsIgnoringCase(line.name, section);
    } else if (line.kind == Line::kKey && inSection && text::EqualsIgnoringCase(line.name, key)) {
      return Entry{i, line.value};
    }
  }
  return std::nullopt;
}

std::optional<std::wstring> IniText::Find(std::wstring_view section, std::wstring_view key) const {
  std::optional<Entry> entry = Locate(section, key);
  if (!entry) return std::nullopt;
  return std::wstring(entry->value);
}

void IniText::Set(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
  std::wstring line = std::wstring(key) + L'=' + std::wstring(value);
  if (std::optional<Entry> entry = Locate(section, key)) {
    m_lines[entry->line] = std::move(line);
    return;
  }
  // After the last key line of the first section of that name, so that blank lines and comments
  // before the next section stay with it.
  std::optional<std::size_t> insertAt;
  bool inSection = false;
  for (std::size_t i = 0; i < m_lines.size(); ++i) {
    Line classified = Classify(m_lines[i]);
    if (classified.kind == Line::kSection) {
      if (insertAt) break;
      inSection = text::EqualsIgnoringCase(classified.name, section);
      if (inSection) insertAt = i + 1;
    } else if (inSection && classified.kind == Line::kKey) {
      insertAt = i + 1;
    }
  }
  if (insertAt) {
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::move(line));
    return;
  }
  m_lines.push_back(L"[" + std::wstring(section) + L"]");
  m_lines.push_back(std::move(line));
}

std::wstring IniText::Text() const {
  std::wstring text;
  for (const std::wstring& line : m_lines) {
    text += line;
    text += L"\r\n";
  }
  return text;
}

bool IniText::IsStorable(std::wstring_view section, std::wstring_view key,
                         std::wstring_view value) {
  if (section.empty() || TrimBlanks(section) != section || HasLineBreak(section) ||
      section.find(L']') != std::wstring_view::npos) {
    return false;
  }
  if (key.empty() || TrimBlanks(key) != key || HasLineBreak(key) ||
      key.find(L'=') != std::wstring_view::npos || key.front() == L'[' || key.front() == L';' ||
      key.front() == L'#') {
    return false;
  }
  return TrimBlanks(value) == value && !HasLineBreak(value);
}

}  // namespace glb::hostkit
