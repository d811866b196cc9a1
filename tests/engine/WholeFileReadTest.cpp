// Whole-file reads are bounded: a device that never ends, a file over the limit
// and a directory are refused with a reason instead of filling the memory, by
// the copying read and by the mapping alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/MappedFile.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a new directory with a 1000-byte file in it. Members are initialised before the
// constructor's body runs, so the paths are ready there; dir has to be declared before small,
// which is built from it.
class WholeFileRead : public ::testing::Test {
 protected:
  WholeFileRead() {
    fs::create_directories(dir);
    std::ofstream(small) << std::string(1000, 'x');
  }
  ~WholeFileRead() override { fs::remove_all(dir); }
  // The process id keeps test processes that run at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("pq_whole_file_" + std::to_string(::getpid()));
  const fs::path small = dir / "small.txt";
};

// Returns the message of the refusal, or "read" when the file was read, so that a read that
// wrongly succeeds shows up as a plain mismatch of texts.
std::string refusal(const fs::path& file, std::size_t maxBytes) {
  try {
    engine::readWholeFile(file, maxBytes);
  } catch (const std::system_error& error) {
    return error.what();
  }
  return "read";
}

TEST_F(WholeFileRead, ReadsUpToTheLimitAndRefusesPastIt) {
  // The limit is inclusive: 1000 bytes pass at 1000 and are refused at 999.
  EXPECT_EQ(engine::readWholeFile(small, 1000).size(), 1000u);
  EXPECT_EQ(refusal(small, 999), "cannot read " + small.string() + " (larger than 999 bytes): File too large");
  EXPECT_EQ(engine::kMaxWholeFileBytes, 64u << 20);
}

TEST_F(WholeFileRead, ADeviceThatNeverEndsIsRefused) {
  EXPECT_EQ(refusal("/dev/zero", 1 << 20), "cannot read /dev/zero (larger than 1 MiB): File too large");
  std::string why;
  EXPECT_FALSE(engine::readFileIfPresent("/dev/zero", &why));  // the default limit
  EXPECT_EQ(why, "cannot read /dev/zero (larger than 64 MiB): File too large");
  // A device as such is not refused by the copying read: this one ends at once and gives an empty
  // text.
  EXPECT_EQ(engine::readWholeFile("/dev/null"), "");
}

TEST_F(WholeFileRead, ADirectoryIsRefused) {
  std::string why;
  EXPECT_FALSE(engine::readFileIfPresent(dir, &why));
  EXPECT_EQ(why, "cannot read " + dir.string() + ": Is a directory");
}

TEST_F(WholeFileRead, TheMappingRefusesWhatTheReadRefuses) {
  struct Case {
    fs::path file;
    std::size_t maxBytes;
    std::string why;  // empty: mapped
  };
  const Case cases[] = {
      {small, 1000, ""},
      {small, 999, "cannot read " + small.string() + ": larger than 999 bytes"},
      {"/dev/zero", engine::kMaxWholeFileBytes, "cannot read /dev/zero: not a regular file"},
      {dir, engine::kMaxWholeFileBytes, "cannot read " + dir.string() + ": a directory"},
      {dir / "missing", engine::kMaxWholeFileBytes,
       "cannot read " + (dir / "missing").string() + ": No such file or directory"},
  };
  for (const Case& c : cases) {
    std::string why;
    const std::optional<engine::MappedFile> mapped = engine::MappedFile::open(c.file, &why, c.maxBytes);
    // An empty reason in the table stands for success, and then the reason handed back has to stay
    // empty too.
    EXPECT_EQ(mapped.has_value(), c.why.empty()) << c.file;
    EXPECT_EQ(why, c.why) << c.file;
    if (mapped) {
      // The only row that maps is the 1000-byte file.
      EXPECT_EQ(mapped->view().size(), 1000u);
    }
  }
}

}  // namespace
