// libFuzzer target for the save-file reader: any input must either read or
// fail with a FormatError; anything else (a crash, a sanitizer report, another
// exception, a huge allocation) is a finding. What reads must survive a
// write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/save/FormatError.h"
#include "services/save/ProfileCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  save::Decoded decoded;
  try {
    decoded = save::decodeProfile(bytes);
  } catch (const save::FormatError&) {
    return 0;
  }
  if (decoded.isProfile) {
    const save::Decoded again = save::decodeProfile(save::encodeProfile(decoded.profile));
    if (!again.isProfile || !(again.profile == decoded.profile)) std::abort();
  }
  return 0;
}
