// The drawing file under construction: a temporary file beside the target, renamed over it.
#include "interpreter/drawing_file_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace glb {

namespace {

// The folder part of a native path, with its trailing '/', or "" for a bare file name.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Writes all bytes, going on after short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

DrawingFileWriter::~DrawingFileWriter() {
  Abandon();
}

bool DrawingFileWriter::Begin(const std::string& nativePath) {
  Abandon();
  m_written = false;
  m_bytes.clear();
  if (nativePath.empty() || nativePath.back() == '/') return false;
  // A short hidden name in the target's folder, so the rename never crosses file systems and a
  // long target name cannot make the temporary name too long.
  static std::atomic<unsigned> counter{0};
  const std::string folder = FolderOf(nativePath);
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[64];
    std::snprintf(name, sizeof name, ".~gdf%ld-%u.tmp", static_cast<long>(::getpid()), counter++);
    std::string temp = folder + name;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      m_fd = fd;
      m_tempPath = std::move(temp);
      m_target = nativePath;
      m_open = true;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void DrawingFileWriter::WriteAt(std::size_t offset, std::string_view bytes) {
  if (m_bytes.size() < offset + bytes.size()) m_bytes.resize(offset + bytes.size(), '\0');
  m_bytes.replace(offset, bytes.size(), bytes);
}

bool DrawingFileWriter::Commit() {
  if (!m_open) return false;
  bool ok = WriteAll(m_fd, m_bytes);
  ok = ::close(m_fd) == 0 && ok;
  m_fd = -1;
  ok = ok && ::rename(m_tempPath.c_str(), m_target.c_str()) == 0;
  if (!ok) ::unlink(m_tempPath.c_str());
  m_open = false;
  m_written = ok;
  m_tempPath.clear();
  return ok;
}

void DrawingFileWriter::Abandon() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  if (m_open) ::unlink(m_tempPath.c_str());
  m_open = false;
  m_tempPath.clear();
}

}  // namespace glb
