// The drawing file under construction: bytes collected in memory, committed by rename.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glb {

// Collects the bytes of one drawing file. Begin creates a temporary file beside the target;
// Commit writes everything into it and renames it over the target, so a failed write leaves
// the old file (or none) and never half a file. The rename makes the replacement atomic for
// readers and against a crash of the process; the file is not synced to the disk (the host
// reads it right after the call, and a sync per part would cost more than the whole part).
// One writer serves any number of files one after another.
class DrawingFileWriter {
 public:
  DrawingFileWriter() = default;
  DrawingFileWriter(const DrawingFileWriter&) = delete;
  DrawingFileWriter& operator=(const DrawingFileWriter&) = delete;
  ~DrawingFileWriter();  // abandons an uncommitted file

  // Starts a file for nativePath (abandoning one still open): creates the temporary file in
  // the target's folder and empties the collected bytes. False when the file cannot be
  // created; nothing is then open and the target is untouched.
  bool Begin(const std::string& nativePath);
  bool IsOpen() const { return m_open; }

  // Writes at a byte offset; the file grows with zero bytes up to offset + bytes.size().
  void WriteAt(std::size_t offset, std::string_view bytes);
  void Append(std::string_view bytes) { m_bytes.append(bytes); }
  std::size_t Size() const { return m_bytes.size(); }

  // Writes the collected bytes into the temporary file and renames it over the target. False
  // when writing or renaming failed: the target is then as it was and the temporary file is
  // gone. Either way nothing is open afterwards.
  bool Commit();
  // Removes the temporary file; the target is untouched.
  void Abandon();
  // Whether the file last begun was committed whole (false until then, and after a failure).
  bool Written() const { return m_written; }

 private:
  bool m_open = false;
  bool m_written = false;
  std::string m_target;
  std::string m_tempPath;
  int m_fd = -1;
  std::string m_bytes;
};

}  // namespace glb
