// Text checks for comma-separated files: the UTF-8 byte-order mark, well-formed
// UTF-8, and a printable quoted form of any bytes for error messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace csv {

// `text` without a UTF-8 byte-order mark at its start.
std::string_view withoutByteOrderMark(std::string_view text);

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code
// points above U+10FFFF). Returns the offset of the first bad byte in `badAt`.
bool isValidUtf8(std::string_view text, std::size_t* badAt = nullptr);

// `text` in double quotes, safe to print and to put in JSON: well-formed UTF-8
// is kept, a quote or backslash gets a backslash, a carriage return is "\r",
// and every other control byte or byte that is not well-formed UTF-8 is "\xNN".
std::string printable(std::string_view text);

// Whether `text` holds a carriage return followed by anything but a line feed:
// a line end that readers of LF or CRLF text do not take. A carriage return
// that ends the text is none (the last line of CRLF text without its line feed).
bool hasBareCarriageReturn(std::string_view text);

}  // namespace csv
