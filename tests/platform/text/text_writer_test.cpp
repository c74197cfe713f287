// Writing CP936 text with CR LF and replacing files atomically, also when the replace fails.
#include "platform/text/text_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/text_reader.h"
#include "tests/support/scratch_dir.h"

namespace glb::text {
namespace {

namespace fs = std::filesystem;
using glb::testing::ScratchDir;

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TextWriter, EncodesCp936WithCrLf) {
  EXPECT_EQ(EncodeTextFile(L""), "");
  EXPECT_EQ(EncodeTextFile(L"a\nb"), "a\r\nb");
  EXPECT_EQ(EncodeTextFile(L"中\n\n"), "\xd6\xd0\r\n\r\n");
  EXPECT_EQ(EncodeTextFile(L"a\r\nb"), "a\r\r\nb");  // the reader gives "a\r\nb" back
}

TEST(TextWriter, WrittenTextReadsBackAsItWas) {
  for (const std::wstring text :
       {L"", L"*M10 六角螺母\nline 0,0,10,0\neop\n", L"no newline", L"a\r\nb\rc\n\n"}) {
    ScratchDir dir;
    const std::string path = dir.Path("part.glb");
    ASSERT_TRUE(WriteTextFileAtomically(path, text));
    auto reader = TextReader::Open(path);
    ASSERT_NE(reader, nullptr);
    std::wstring all, line;
    while (reader->ReadLine(line, 179))
      all += line;
    EXPECT_EQ(all, text);
  }
}

TEST(ReplaceFileAtomically, CreatesOrReplacesAndLeavesNoTemporaryFile) {
  ScratchDir dir;
  const std::string path = dir.Path("settings.ini");
  ASSERT_TRUE(ReplaceFileAtomically(path, "first"));
  EXPECT_EQ(ScratchDir::Read(path), "first");
  chmod(path.c_str(), 0640);
  ASSERT_TRUE(ReplaceFileAtomically(path, "second, longer"));
  EXPECT_EQ(ScratchDir::Read(path), "second, longer");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));  // the replaced file's mode stays
  EXPECT_EQ(Entries(dir.Dir()), std::vector<std::string>{"settings.ini"});
}

TEST(ReplaceFileAtomically, ReplacesTheFileALinkPointsTo) {
  ScratchDir dir;
  const std::string real = dir.Write("real.ind", "old");
  const std::string link = dir.Path("link.ind");
  fs::create_symlink(real, link);
  ASSERT_TRUE(ReplaceFileAtomically(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ScratchDir::Read(real), "new");
}

// Each fault stops the replace at another step; the old file must stay whole and no temporary
// file may stay behind.
enum class Fault { kFolderMissing, kFolderReadOnly, kWriteFails, kRenameFails, kBadPath };

class FailingReplace : public ::testing::TestWithParam<Fault> {};

TEST_P(FailingReplace, LeavesTheOldFileAndNoTemporary) {
  ScratchDir dir;
  std::string target = dir.Write("mylib.ind", "old content");
  const std::string bytes(64 * 1024, 'n');
  bool ok = true;
  switch (GetParam()) {
    case Fault::kFolderMissing:
      target = dir.Path("missing/mylib.ind");
      ok = ReplaceFileAtomically(target, bytes);
      EXPECT_FALSE(fs::exists(dir.Path("missing")));
      break;
    case Fault::kFolderReadOnly:
      if (geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop root";
      chmod(dir.Dir().c_str(), 0555);
      ok = ReplaceFileAtomically(target, bytes);
      chmod(dir.Dir().c_str(), 0755);
      break;
    case Fault::kWriteFails: {
      // A file size limit below the new content makes the write of the temporary file fail.
      rlimit saved{};
      getrlimit(RLIMIT_FSIZE, &saved);
      const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
      rlimit small = saved;
      small.rlim_cur = 1024;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
      ok = ReplaceFileAtomically(target, bytes);
      setrlimit(RLIMIT_FSIZE, &saved);
      signal(SIGXFSZ, oldHandler);
      break;
    }
    case Fault::kRenameFails:
      // A folder that is not empty cannot be renamed over.
      target = dir.Path("folder");
      fs::create_directory(target);
      dir.Write("folder/inside", "old content");
      ok = ReplaceFileAtomically(target, bytes);
      EXPECT_EQ(ScratchDir::Read(dir.Path("folder/inside")), "old content");
      break;
    case Fault::kBadPath:
      ok = ReplaceFileAtomically("", bytes) || ReplaceFileAtomically(target + '\0' + "x", bytes);
      break;
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(ScratchDir::Read(dir.Path("mylib.ind")), "old content");
  std::vector<std::string> expected{"mylib.ind"};
  if (GetParam() == Fault::kRenameFails) expected = {"folder", "mylib.ind"};
  EXPECT_EQ(Entries(dir.Dir()), expected);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingReplace,
                         ::testing::Values(Fault::kFolderMissing, Fault::kFolderReadOnly,
                                           Fault::kWriteFails, Fault::kRenameFails,
                                           Fault::kBadPath),
                         [](const ::testing::TestParamInfo<Fault>& row) {
                           switch (row.param) {
                             case Fault::kFolderMissing:
                               return "FolderMissing";
                             case Fault::kFolderReadOnly:
                               return "FolderReadOnly";
                             case Fault::kWriteFails:
                               return "WriteFails";
                             case Fault::kRenameFails:
                               return "RenameFails";
                             case Fault::kBadPath:
                               return "BadPath";
                           }
                           return "Unknown";
                         });

}  // namespace
}  // namespace glb::text
