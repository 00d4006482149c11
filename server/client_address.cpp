/*
 * Turns a client's IP address into a key that stands for one client, hashes that key under a
 * server secret, and loads or makes that secret. clientKey gives the text that addressHash hashes,
 * and loadAddressSecret supplies the secret the hash needs.
 */
#include "server/client_address.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>

#include "server/http_reply.h"

namespace nk::scores {
namespace {

constexpr size_t kSecretBytes = 32, kMinSecretChars = 16, kMaxSecretChars = 4096;
constexpr std::string_view kHex = "0123456789abcdef";

std::string hex(const unsigned char* bytes, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) {
    // Two lowercase hex digits per byte, high nibble first: 0xA3 becomes "a3".
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 15];
  }
  return out;
}

std::string trimmed(std::string text) {
  const char* space = " \t\r\n";
  // On text made only of spaces, find_last_not_of gives npos and npos + 1 wraps to 0, so the whole
  // text is erased; the next line then erases nothing.
  text.erase(text.find_last_not_of(space) + 1);
  text.erase(0, text.find_first_not_of(space));
  return text;
}

}  // namespace

std::optional<std::string> clientKey(std::string_view address) {
  // Text as long as the output buffer, or longer, is refused before any parsing.
  if (address.empty() || address.size() >= INET6_ADDRSTRLEN) return std::nullopt;
  const std::string text(address);
  std::array<unsigned char, 16> bytes{};
  char out[INET6_ADDRSTRLEN] = {};
  if (inet_pton(AF_INET, text.c_str(), bytes.data()) == 1)
    return std::string(inet_ntop(AF_INET, bytes.data(), out, sizeof out));
  if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return std::nullopt;
  constexpr std::array<unsigned char, 12> kMapped{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  if (std::equal(kMapped.begin(), kMapped.end(), bytes.begin()))
    return std::string(inet_ntop(AF_INET, bytes.data() + 12, out, sizeof out));
  // Keeps the first 8 bytes, the /64 prefix: 2001:db8:1:2:a:b:c:d becomes 2001:db8:1:2::/64.
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return std::string(inet_ntop(AF_INET6, bytes.data(), out, sizeof out)) + "/64";
}

std::string addressHash(const std::string& key, const std::string& secret) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest, &size);
  // Only the first 8 bytes of the SHA-256 digest are written, giving 16 hex digits.
  return hex(digest, 8);
}

std::string loadAddressSecret(const std::string& file) {
  UniqueFd fd(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0 && errno == ENOENT) {
    unsigned char fresh[kSecretBytes];
    if (RAND_bytes(fresh, sizeof fresh) != 1) throw std::runtime_error("no randomness for a new address key");
    const std::string text = hex(fresh, sizeof fresh) + "\n";
    // O_EXCL makes the file only if it still does not exist, so two servers starting at once
    // cannot both write a secret. The one that loses gets EEXIST and reads the winner's file.
    UniqueFd made(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (made.get() >= 0 && write(made.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
        fsync(made.get()) == 0)
      return trimmed(text);
    if (errno != EEXIST)
      throw std::runtime_error("cannot make the address key " + file + ": " + strerror(errno));
    fd = UniqueFd(open(file.c_str(), O_RDONLY | O_CLOEXEC));  // another server made it first
  }
  if (fd.get() < 0) throw std::runtime_error("cannot read the address key " + file + ": " + strerror(errno));
  std::string text(kMaxSecretChars + 1, '\0');
  // One read of up to kMaxSecretChars + 1 bytes, so getting more than the limit shows that the
  // file is too long. A failed read leaves the text empty, and therefore too short.
  const ssize_t got = read(fd.get(), text.data(), text.size());
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  text = trimmed(text);
  if (text.size() < kMinSecretChars || text.size() > kMaxSecretChars)
    throw std::runtime_error("the address key " + file + " must hold 16 to 4096 characters");
  return text;
}

}  // namespace nk::scores
