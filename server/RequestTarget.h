// Splitting an HTTP request target into its decoded path and query parameters.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pq::server {

struct RequestTarget {
  std::string path;  // percent-decoded
  std::map<std::string, std::string> params;
};

// Percent-decodes; nullopt on a malformed escape.
std::optional<std::string> percentDecode(std::string_view text);

// nullopt with `error` set when the target cannot be decoded or repeats a parameter.
std::optional<RequestTarget> parseTarget(std::string_view target, std::string& error);

}  // namespace pq::server
