#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace nk::scores {

// What stands for one client: an IPv4 address as written, or the /64 an IPv6 address belongs to
// ("2001:db8:1:2::/64"), since one home or phone is handed a whole /64 to pick addresses from.
// An IPv4 address mapped into IPv6 is the IPv4 one. Nothing when the text is not an IP address.
std::optional<std::string> clientKey(std::string_view address);

// The client's key under the server's secret: 16 hex digits (HMAC-SHA256, cut short), the same
// on every server that shares the secret, and no way back to the address without it.
std::string addressHash(const std::string& key, const std::string& secret);

// The secret in FILE; a missing file is made with a fresh random one, readable by its owner
// alone. Throws std::runtime_error when it cannot be read or made, or holds too little.
std::string loadAddressSecret(const std::string& file);

}  // namespace nk::scores
