// The drawing file under construction: bytes collected in memory, committed by rename.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glb {

// Collects the bytes of one drawing file. Begin creates a temporary file beside the target;
// Commit writes everything into it and renames it over the target, so a failed write leaves
// the old file (or none).
class DrawingFileWriter {
 public:
  DrawingFileWriter() = default;
  DrawingFileWriter(const DrawingFileWriter&) = delete;
  DrawingFileWriter& operator=(const DrawingFileWriter&) = delete;
  ~DrawingFileWriter();  // abandons an uncommitted file

  // False when the file cannot be created.
  bool Begin(const std::string& nativePath);
  bool IsOpen() const { return m_open; }

  // Writes at a byte offset, growing the file with zero bytes as needed.
  void WriteAt(std::size_t offset, std::string_view bytes);
  void Append(std::string_view bytes);
  std::size_t Size() const { return m_bytes.size(); }

  // False when writing or renaming failed; the target is then unchanged.
  bool Commit();
  void Abandon();

 private:
  bool m_open = false;
  std::string m_target;
  std::string m_tempPath;
  int m_fd = -1;
  std::string m_bytes;
};

}  // namespace glb
