// Data files: two-key tables looked up by row and column key, and lines read and split.
#include <optional>

#include "host/data_files.h"
#include "hostkit/data_lines.h"

namespace glb::host {
namespace {

class Data final : public DataFile {
 public:
  explicit Data(std::optional<std::vector<std::wstring>> lines)
      : m_open(lines.has_value()),
        m_lines(lines ? std::move(*lines) : std::vector<std::wstring>()) {}

  bool IsOpen() const override { return m_open; }

  // table := corner "," column-key { "," column-key }
  //          { row-key "," cell { "," cell } }
  bool Lookup(std::wstring_view rowKey, std::wstring_view columnKey,
              std::wstring& text) const override {
    if (m_lines.size() < 2) return false;
    std::optional<std::size_t> column = FindColumn(hostkit::DataKey(columnKey));
    if (!column) return false;
    hostkit::DataKey row(rowKey);
    for (std::size_t i = 1; i < m_lines.size(); ++i) {
      std::vector<std::wstring> cells = hostkit::SplitFields(m_lines[i], L',');
      if (cells.empty() || cells.front().empty() || !(hostkit::DataKey(cells.front()) == row)) {
        continue;
      }
      if (*column >= cells.size()) return false;  // the first row of that key is too short
      text = cells[*column];
      return true;
    }
    return false;
  }

  bool ReadLine(int n) override {
    if (n < 1 || static_cast<std::size_t>(n) > m_lines.size()) {
      m_current.clear();
      return false;
    }
    m_current = m_lines[static_cast<std::size_t>(n) - 1];
    return true;
  }

  const std::wstring& CurrentLine() const override { return m_current; }

  void SetSeparator(wchar_t separator) override { m_separator = separator; }

  std::vector<std::wstring> SplitLine() const override {
    return hostkit::SplitFields(m_current, m_separator);
  }

  void Release() override { delete this; }

 private:
  // The index, among the fields of a row, of the column of key.
  std::optional<std::size_t> FindColumn(const hostkit::DataKey& key) const {
    std::vector<std::wstring> keys = hostkit::SplitFields(m_lines.front(), L',');
    for (std::size_t i = 1; i < keys.size(); ++i) {
      if (!keys[i].empty() && hostkit::DataKey(keys[i]) == key) return i;
    }
    return std::nullopt;
  }

  bool m_open;
  std::vector<std::wstring> m_lines;
  std::wstring m_current;
  wchar_t m_separator = L',';
};

}  // namespace

DataFile* OpenDataFile(std::wstring_view path) {
  return new Data(hostkit::ReadContentLines(path));
}

}  // namespace glb::host
