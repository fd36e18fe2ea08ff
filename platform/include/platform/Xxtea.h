// XXTEA (Corrected Block TEA) in the framing of the common XXTEA libraries, so that any standard
// XXTEA tool reads our data: the key is zero-padded (or cut) to 128 bits, little-endian words;
// on encryption the plain length is stored in an extra last word.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::xxtea {

// Encrypts bytes under a key; empty data gives an empty result.
std::string encrypt(std::string_view data, std::string_view key);
// Decrypts; nullopt when the text is not a whole number of words, too short, or its stored
// length does not fit (wrong key or damaged data).
std::optional<std::string> decrypt(std::string_view data, std::string_view key);

// The raw block cipher on words (n >= 2), in place: the published algorithm.
void encryptBlock(std::vector<std::uint32_t>& v, const std::uint32_t key[4]);
void decryptBlock(std::vector<std::uint32_t>& v, const std::uint32_t key[4]);

}  // namespace platform::xxtea
