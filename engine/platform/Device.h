// The per-install device identifier and opening links.
#pragma once

#include <string>
#include <string_view>

namespace engine::device {

// A random identifier created on first use and kept in the persistent-data
// directory ("device-id"); never derived from hardware.
std::string uniqueIdentifier();

// Opens an http or https link with the desktop's opener, without a shell.
// Refuses (returns false, logs why) any other scheme or a malformed link.
bool openUrl(std::string_view url);

// Tests replace the opener; the function receives the checked link.
void setUrlOpener(void (*opener)(const std::string& url));

}  // namespace engine::device
