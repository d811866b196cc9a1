// The per-install identifier and the link opener.
#include "engine/platform/Device.h"

#ifndef __EMSCRIPTEN__
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cctype>
#include <cstdio>
#include <random>
#include <system_error>
#include <thread>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

extern char** environ;

namespace engine::device {
namespace {

void (*g_opener)(const std::string&) = nullptr;

void openWithDesktop(const std::string& url) {
#ifdef __EMSCRIPTEN__
  // A page has no desktop to hand links to: it installs its own opener.
  log::warning("no link opener in this page for " + url);
#else
  // posix_spawnp with an argument vector: the link never passes through a shell.
  pid_t pid;
  char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    log::warning("cannot start xdg-open to open " + url);
    return;
  }
  // Reap it in the background: the opener may run for a while, and the game
  // must neither wait for it nor leave it a zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
#endif
}

bool isValidId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

std::string uniqueIdentifier() {
  static std::string cached;
  if (!cached.empty()) return cached;
  const auto file = paths::persistentDataDir() / "device-id";
  if (auto stored = readFileIfPresent(file)) {
    std::string id = *stored;
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    if (isValidId(id)) return cached = id;
  }
  std::random_device entropy;
  char buffer[33];
  for (int i = 0; i < 4; ++i) std::snprintf(buffer + 8 * i, 9, "%08x", entropy());
  cached = buffer;
  try {
    writeFileAtomically(file, cached + "\n");
  } catch (const std::system_error& e) {
    log::error(std::string("cannot keep the device id: ") + e.what());
  }
  return cached;
}

bool openUrl(std::string_view url) {
  const bool schemeOk = url.starts_with("https://") || url.starts_with("http://");
  bool charactersOk = url.size() < 2048;
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) charactersOk = false;
  }
  const auto hostStart = url.find("//") + 2;
  if (!schemeOk || !charactersOk || hostStart >= url.size() || url[hostStart] == '/') {
    log::warning("refused to open link: " + std::string(url));
    return false;
  }
  std::string link(url);
  if (g_opener) {
    g_opener(link);
  } else {
    openWithDesktop(link);
  }
  return true;
}

void setUrlOpener(void (*opener)(const std::string& url)) { g_opener = opener; }

}  // namespace engine::device
