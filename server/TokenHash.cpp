// Token hashing with OpenSSL's libcrypto (see TokenHash.h).
#include "server/TokenHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace pq::server {

namespace {

// The digest and a context that has already absorbed the domain prefix,
// made once: fetching the digest and hashing the prefix again on every
// write cost more than the token's own hashing.
struct PrefixedSha256 {
  EVP_MD* digest = nullptr;
  EVP_MD_CTX* prefixed = nullptr;
  EVP_MD_CTX* work = nullptr;  // a copy of `prefixed` per token

  PrefixedSha256() {
    static constexpr std::string_view kDomain = "pitchquiz-leaderboard-owner-v1:";
    digest = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    prefixed = EVP_MD_CTX_new();
    work = EVP_MD_CTX_new();
    if (digest == nullptr || prefixed == nullptr || work == nullptr ||
        EVP_DigestInit_ex(prefixed, digest, nullptr) != 1 ||
        EVP_DigestUpdate(prefixed, kDomain.data(), kDomain.size()) != 1) {
      throw std::runtime_error("SHA-256 is not available from libcrypto");
    }
  }
  ~PrefixedSha256() {
    EVP_MD_CTX_free(work);
    EVP_MD_CTX_free(prefixed);
    EVP_MD_free(digest);
  }
  PrefixedSha256(const PrefixedSha256&) = delete;
  PrefixedSha256& operator=(const PrefixedSha256&) = delete;
};

}  // namespace

std::string hashToken(std::string_view token) {
  // One per thread: a context is not safe to share, and copying it is cheap.
  thread_local const PrefixedSha256 sha;
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  const bool ok = EVP_MD_CTX_copy_ex(sha.work, sha.prefixed) == 1 &&
                  EVP_DigestUpdate(sha.work, token.data(), token.size()) == 1 &&
                  EVP_DigestFinal_ex(sha.work, digest, &length) == 1;
  if (!ok) throw std::runtime_error("token hashing failed");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(static_cast<std::size_t>(length) * 2, '\0');
  for (unsigned int i = 0; i < length; ++i) {
    out[2 * i] = kHex[digest[i] >> 4];
    out[2 * i + 1] = kHex[digest[i] & 0xF];
  }
  return out;
}

bool sameHash(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string tokenProblem(std::string_view token) {
  // Tokens are per-install random secrets; a short one is guessable.
  if (token.size() < 16) return "auth token must be at least 16 characters";
  if (token.size() > 4096) return "auth token must be at most 4096 characters";
  for (const char c : token) {
    if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
      return "auth token must be printable ASCII without spaces";
    }
  }
  return {};
}

}  // namespace pq::server
