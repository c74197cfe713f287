// Saving files whole: what each kind of target gets, and that a fault at any step leaves the old
// file whole and no temporary file behind.
#include "platform/file/save_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "platform/file/save_file_testing.h"
#include "tests/support/folder_names.h"
#include "tests/support/scratch_dir.h"

namespace glb::file {
namespace {

namespace fs = std::filesystem;
using glb::testing::FolderNames;
using glb::testing::ScratchDir;
using testing::Step;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// Bytes that span several buffers and end in a partial one, with no period that would hide a
// misplaced chunk.
std::string Payload() {
  std::string bytes(150 * 1024 + 7, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>((i * 131 + i / 251) & 0xFF);
  return bytes;
}

class SaveFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    testing::Reset();
    testing::SetNameSource({});
  }
  ScratchDir m_dir;
};

TEST_F(SaveFileTest, CreatesOrReplacesKeepingTheModeAndLeavesOnlyTheTarget) {
  const std::string path = m_dir.Path("out.gdf");
  std::string error;
  ASSERT_TRUE(SaveBytes(path, "first", {}, &error)) << error;
  EXPECT_EQ(ScratchDir::Read(path), "first");
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(ModeOf(path) & 07777, 0666 & ~mask);
  for (const mode_t mode : {0600, 0640, 0755}) {
    chmod(path.c_str(), mode);
    ASSERT_TRUE(SaveBytes(path, Payload(), {.sync = SyncPolicy::kDurable}, &error)) << error;
    EXPECT_EQ(ScratchDir::Read(path), Payload());
    EXPECT_EQ(ModeOf(path) & 07777, mode);
  }
  EXPECT_EQ(FolderNames(m_dir.Dir()), std::vector<std::string>{"out.gdf"});
}

TEST_F(SaveFileTest, FollowsLinksAndReplacesWhatTheyNameFinally) {
  const std::string real = m_dir.Write("real.ind", "old");
  fs::create_directory(m_dir.Path("sub"));
  fs::create_symlink("../real.ind", m_dir.Path("sub/relative"));
  fs::create_symlink(m_dir.Path("sub/relative"), m_dir.Path("chain"));
  fs::create_symlink("missing.gdf", m_dir.Path("dangling"));
  std::string error;
  ASSERT_TRUE(SaveBytes(m_dir.Path("chain"), "new", {}, &error)) << error;
  EXPECT_EQ(ScratchDir::Read(real), "new");
  EXPECT_TRUE(fs::is_symlink(m_dir.Path("chain")));
  EXPECT_TRUE(fs::is_symlink(m_dir.Path("sub/relative")));
  ASSERT_TRUE(SaveBytes(m_dir.Path("dangling"), "made", {}, &error)) << error;
  EXPECT_TRUE(fs::is_symlink(m_dir.Path("dangling")));
  EXPECT_EQ(ScratchDir::Read(m_dir.Path("missing.gdf")), "made");

  fs::create_symlink("loop2", m_dir.Path("loop1"));
  fs::create_symlink("loop1", m_dir.Path("loop2"));
  EXPECT_FALSE(SaveBytes(m_dir.Path("loop1"), "x", {}, &error));
  EXPECT_NE(error.find("loop1"), std::string::npos) << error;
}

TEST_F(SaveFileTest, WritesAFifoInPlace) {
  const std::string fifo = m_dir.Path("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  auto reader = std::async(std::launch::async, [&] { return ScratchDir::Read(fifo); });
  std::string error;
  ASSERT_TRUE(SaveBytes(fifo, Payload(), {}, &error)) << error;
  EXPECT_EQ(reader.get(), Payload());
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
  EXPECT_EQ(FolderNames(m_dir.Dir()), std::vector<std::string>{"pipe"});
}

TEST_F(SaveFileTest, WritesACharacterDeviceInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "making a device needs root";
  const std::string device = m_dir.Path("null");
  ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  std::string error;
  ASSERT_TRUE(SaveBytes(device, Payload(), {}, &error)) << error;
  EXPECT_TRUE(S_ISCHR(ModeOf(device)));
  EXPECT_EQ(FolderNames(m_dir.Dir()), std::vector<std::string>{"null"});
}

// A scratch file in a shared folder: a link planted under its name is replaced, its target
// untouched; a FIFO is refused (a write would block, or feed whoever reads it).
TEST_F(SaveFileTest, WithNameOnlyALinkIsReplacedAndAFifoRefused) {
  const std::string victim = m_dir.Write("victim", "theirs");
  const std::string name = m_dir.Path("part.glb");
  fs::create_symlink(victim, name);
  std::string error;
  ASSERT_TRUE(SaveBytes(name, "ours", {.nameOnly = true}, &error)) << error;
  EXPECT_FALSE(fs::is_symlink(name));
  EXPECT_EQ(ScratchDir::Read(name), "ours");
  EXPECT_EQ(ScratchDir::Read(victim), "theirs");
  ASSERT_TRUE(SaveBytes(name, "again", {.nameOnly = true}, &error)) << error;
  EXPECT_EQ(ScratchDir::Read(name), "again");

  const std::string fifo = m_dir.Path("pipe.glb");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_FALSE(SaveBytes(fifo, "ours", {.nameOnly = true}, &error));
  EXPECT_EQ(error, "cannot write '" + fifo + "': it is not a regular file");
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
  EXPECT_EQ(FolderNames(m_dir.Dir()), (std::vector<std::string>{"part.glb", "pipe.glb", "victim"}));
}

// Targets that are refused: each keeps what it was, and the message names it and says why.
TEST_F(SaveFileTest, RefusesFoldersSocketsAndReadOnlyFilesWithAReason) {
  fs::create_directory(m_dir.Path("folder"));
  fs::create_symlink("folder", m_dir.Path("to-folder"));
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = m_dir.Path("socket");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const std::string readOnly = m_dir.Write("locked.gdf", "old");
  chmod(readOnly.c_str(), 0444);

  struct Row {
    std::string target, reason;
  };
  const Row rows[] = {
      {m_dir.Path("folder"), "it is a folder"},
      {m_dir.Path("to-folder"), "it is a folder"},
      {socketPath, "not a regular file, a character device or a FIFO"},
      {readOnly, "it is read-only"},
      {m_dir.Path("no folder/out.gdf"), "No such file or directory"},
      {"", "not a file name"},
  };
  for (const Row& row : rows) {
    std::string error;
    EXPECT_FALSE(SaveBytes(row.target, "new", {}, &error)) << row.target;
    EXPECT_EQ(error.rfind("cannot write '" + row.target + "': ", 0), 0u) << error;
    EXPECT_NE(error.find(row.reason), std::string::npos) << error;
  }
  close(sock);
  EXPECT_EQ(ScratchDir::Read(readOnly), "old");
  EXPECT_TRUE(fs::is_empty(m_dir.Path("folder")));
  EXPECT_EQ(FolderNames(m_dir.Dir()),
            (std::vector<std::string>{"folder", "locked.gdf", "socket", "to-folder"}));

  std::string error;
  ASSERT_TRUE(SaveBytes(readOnly, "forced", {.replaceReadOnly = true}, &error)) << error;
  EXPECT_EQ(ScratchDir::Read(readOnly), "forced");
  EXPECT_EQ(ModeOf(readOnly) & 07777, 0444u);
}

// Every call of every step, failed in turn, for a new file and a replaced one under both
// policies: the save reports it naming the target, the old file is whole, no temporary stays.
TEST_F(SaveFileTest, AFaultAtAnyStepLeavesTheOldFileWholeAndNoTemporary) {
  const std::string bytes = Payload();
  for (const SyncPolicy sync : {SyncPolicy::kAtomic, SyncPolicy::kDurable}) {
    for (const bool replacing : {false, true}) {
      const std::string path = m_dir.Path("out.gdf");
      fs::remove(path);
      if (replacing) m_dir.Write("out.gdf", "the old file");

      testing::Reset();
      std::string error;
      ASSERT_TRUE(SaveBytes(path, bytes, {.sync = sync}, &error)) << error;
      int counts[std::size(testing::kSteps)];
      for (std::size_t i = 0; i < std::size(testing::kSteps); ++i)
        counts[i] = testing::Count(testing::kSteps[i]);
      EXPECT_EQ(counts[static_cast<int>(Step::kWrite)], 2) << "150 KiB in 64 KiB buffers";
      EXPECT_EQ(counts[static_cast<int>(Step::kSync)], sync == SyncPolicy::kDurable ? 1 : 0);
      fs::remove(path);
      if (replacing) m_dir.Write("out.gdf", "the old file");

      for (std::size_t i = 0; i < std::size(testing::kSteps); ++i) {
        for (int n = 1; n <= counts[i]; ++n) {
          const Step step = testing::kSteps[i];
          SCOPED_TRACE(std::string(testing::StepName(step)) + " " + std::to_string(n) +
                       (replacing ? " replacing" : " new") +
                       (sync == SyncPolicy::kDurable ? " durable" : " atomic"));
          testing::FailAt(step, n, ENOSPC);
          EXPECT_FALSE(SaveBytes(path, bytes, {.sync = sync}, &error));
          EXPECT_EQ(error, "cannot write '" + path + "': No space left on device");
          if (replacing)
            EXPECT_EQ(ScratchDir::Read(path), "the old file");
          else
            EXPECT_FALSE(fs::exists(path));
          EXPECT_EQ(FolderNames(m_dir.Dir()).size(), replacing ? 1u : 0u);
        }
      }
    }
  }
}

// A fault writing a FIFO is reported too (what reached the reader cannot be taken back).
TEST_F(SaveFileTest, AFaultWritingAFifoIsReported) {
  const std::string fifo = m_dir.Path("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  for (const Step step : {Step::kWrite, Step::kFlush, Step::kClose}) {
    SCOPED_TRACE(testing::StepName(step));
    auto reader = std::async(std::launch::async, [&] { return ScratchDir::Read(fifo); });
    testing::FailAt(step, 1, EPIPE);
    std::string error;
    EXPECT_FALSE(SaveBytes(fifo, Payload(), {}, &error));
    EXPECT_EQ(error, "cannot write '" + fifo + "': Broken pipe");
    reader.get();
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
  }
}

// Links planted under the temporary names the save tries first are passed over (never written
// through); with every name taken the save fails and nothing is touched.
TEST_F(SaveFileTest, PlantedLinksAtTemporaryNamesAreNeverFollowed) {
  const std::string victim = m_dir.Write("victim", "untouched");
  int next = 0;
  testing::SetNameSource([&] { return "n" + std::to_string(next++); });
  const std::string target = m_dir.Path("out.gdf");
  constexpr int kAttempts = 100;
  for (int i = 0; i < kAttempts - 1; ++i) {
    const std::string name = m_dir.Path(".out.gdf~n" + std::to_string(i) + ".tmp");
    fs::create_symlink(i % 2 ? victim : m_dir.Path("nowhere"), name);
  }
  std::string error;
  ASSERT_TRUE(SaveBytes(target, "new", {}, &error)) << error;
  EXPECT_EQ(ScratchDir::Read(target), "new");
  EXPECT_EQ(ScratchDir::Read(victim), "untouched");
  EXPECT_FALSE(fs::exists(m_dir.Path("nowhere")));

  next = 0;
  fs::create_symlink(victim, m_dir.Path(".out.gdf~n99.tmp"));
  EXPECT_FALSE(SaveBytes(target, "newer", {}, &error));
  EXPECT_EQ(error, "cannot write '" + target + "': no free temporary name beside it");
  EXPECT_EQ(ScratchDir::Read(target), "new");
  EXPECT_EQ(ScratchDir::Read(victim), "untouched");
}

// A long name gives a temporary name within the file system's limit, cut at a character.
TEST_F(SaveFileTest, ALongTargetNameStillGetsATemporaryName) {
  std::string name;
  while (name.size() + 3 <= 250)
    name += "螺";
  name += ".gdf";
  testing::SetNameSource([] { return std::string("x"); });
  SaveFile file;
  ASSERT_TRUE(file.Begin(m_dir.Path(name))) << file.Error();
  std::string temporary;
  for (const std::string& entry : FolderNames(m_dir.Dir()))
    if (entry != name) temporary = entry;
  EXPECT_LE(temporary.size(), 80u);
  EXPECT_EQ(temporary.substr(temporary.size() - 6), "~x.tmp");
  EXPECT_EQ(temporary.substr(1, 63), name.substr(0, 63)) << "cut after 21 whole characters";
  file.Abandon();
  EXPECT_TRUE(fs::is_empty(m_dir.Dir()));
}

}  // namespace
}  // namespace glb::file
