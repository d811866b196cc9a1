// The per-install write secret.
#include "services/cloud/AuthSecret.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace cloud {

namespace fs = std::filesystem;

// Accepts the characters 0x21 to 0x7E, the same range and upper length as the server's
// tokenProblem, so a space or line break inside the secret refuses it.
bool isValidSecret(const std::string& secret) {
  if (secret.size() < kMinSecretLength || secret.size() > 4096) return false;
  for (unsigned char c : secret) {
    if (c <= 0x20 || c >= 0x7F) return false;
  }
  return true;
}

namespace {

std::string randomSecret() {
  std::random_device device;  // the kernel's generator on Linux
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // Eight 32-bit words make 64 hex digits. Each byte gives its low digit first, so 0x1234ABCD
  // becomes "DCBA4321"; for random data the order does not matter.
  for (int i = 0; i < 8; ++i) {
    std::uint32_t word = device();
    for (int j = 0; j < 4; ++j) {
      out.push_back(kHex[word & 0xF]);
      out.push_back(kHex[(word >> 4) & 0xF]);
      word >>= 8;
    }
  }
  return out;
}

bool writeNew(const fs::path& file, const std::string& secret) {
  const fs::path temp = file.string() + ".tmp";
  ::unlink(temp.c_str());
  // O_EXCL refuses an existing file, hence the unlink of any leftover first. Mode 0600 applies
  // from creation, so others can never read it.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::string line = secret + "\n";
  // Synced before the rename, so the final name does not come to point at unwritten data after a
  // crash.
  bool ok = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
  // close comes first in the expression so that it runs even when the write failed.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

std::optional<std::string> loadOrCreateSecret(const fs::path& file) {
  if (auto text = engine::readFileIfPresent(file)) {
    std::string secret = *text;
    while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r')) secret.pop_back();
    if (isValidSecret(secret)) {
      struct stat st {};
      // Takes away access for group and others: 0644 & 077 is 044, so the file is set to 0600.
      if (::stat(file.c_str(), &st) == 0 && (st.st_mode & 077) != 0) ::chmod(file.c_str(), 0600);
      return secret;
    }
    engine::log::warning("leaderboard: the write secret in " + file.string() + " is unusable; making a new one");
  }
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::string secret = randomSecret();
  if (!writeNew(file, secret)) {
    engine::log::error("leaderboard: cannot write the write secret to " + file.string() + ": " +
                       std::strerror(errno));
    // A secret that could not be saved is not handed out, as the next start would not find it.
    return std::nullopt;
  }
  return secret;
}

}  // namespace cloud
