/*
 * Encrypts byte strings with XXTEA, changing a vector of 32-bit words in place. Encryption packs
 * the data into little-endian words, appends the byte length as a last word and runs the cipher
 * over all of them. Decryption undoes the cipher and uses that length to cut off the padding. Both
 * directions must agree on byte order, key padding and the place of the length word, or existing
 * data can no longer be read.
 */
#include "platform/Xxtea.h"

#include <array>
#include <cstddef>

namespace platform::xxtea {
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;

std::uint32_t mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e,
                 const std::uint32_t key[4]) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

// Takes exactly 16 key bytes: a shorter key is filled up with zero bytes, and bytes after the
// sixteenth have no effect.
std::array<std::uint32_t, 4> keyWords(std::string_view key) {
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size() && i < key.size(); ++i) bytes[i] = static_cast<std::uint8_t>(key[i]);
  std::array<std::uint32_t, 4> words{};
  for (std::size_t i = 0; i < 16; ++i) words[i / 4] |= std::uint32_t{bytes[i]} << (8 * (i % 4));
  return words;
}

// Little-endian words; a short last word is zero-padded.
std::vector<std::uint32_t> toWords(std::string_view bytes) {
  std::vector<std::uint32_t> words((bytes.size() + 3) / 4, 0);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    words[i / 4] |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << (8 * (i % 4));
  return words;
}

std::string toBytes(const std::vector<std::uint32_t>& words, std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>((words[i / 4] >> (8 * (i % 4))) & 0xFFu);
  return bytes;
}

}  // namespace

void encryptBlock(std::vector<std::uint32_t>& v, const std::uint32_t key[4]) {
  const std::size_t n = v.size();
  if (n < 2) return;
  // Short blocks get more rounds: 32 for two words, 7 for 52 words, 6 for anything longer.
  // decryptBlock has to arrive at the same number.
  std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
  std::uint32_t sum = 0, z = v[n - 1], y;
  do {
    sum += kDelta;
    const std::uint32_t e = (sum >> 2) & 3;
    std::size_t p = 0;
    for (; p < n - 1; ++p) {
      y = v[p + 1];
      z = v[p] += mx(sum, y, z, p, e, key);
    }
    y = v[0];
    // p has reached n - 1 and still selects the key word. y is the v[0] already changed in this
    // round, which is why decryption restores v[0] last.
    z = v[n - 1] += mx(sum, y, z, p, e, key);
  } while (--rounds);
}

void decryptBlock(std::vector<std::uint32_t>& v, const std::uint32_t key[4]) {
  const std::size_t n = v.size();
  if (n < 2) return;
  std::uint32_t rounds = 6 + 52 / static_cast<std::uint32_t>(n);
  // Begins with the sum of the last encryption round, wrapped modulo 2^32, and steps back by
  // kDelta from there.
  std::uint32_t sum = rounds * kDelta, y = v[0], z;
  do {
    const std::uint32_t e = (sum >> 2) & 3;
    std::size_t p = n - 1;
    for (; p > 0; --p) {
      z = v[p - 1];
      y = v[p] -= mx(sum, y, z, p, e, key);
    }
    z = v[n - 1];
    y = v[0] -= mx(sum, y, z, p, e, key);
    sum -= kDelta;
  } while (--rounds);
}

std::string encrypt(std::string_view data, std::string_view key) {
  if (data.empty()) return {};
  std::vector<std::uint32_t> v = toWords(data);
  v.push_back(static_cast<std::uint32_t>(data.size()));
  const auto k = keyWords(key);
  encryptBlock(v, k.data());
  return toBytes(v, v.size() * 4);
}

std::optional<std::string> decrypt(std::string_view data, std::string_view key) {
  if (data.empty()) return std::string{};
  // Encrypted data is whole words and holds at least one data word plus the length word.
  if (data.size() % 4 != 0 || data.size() < 8) return std::nullopt;
  std::vector<std::uint32_t> v = toWords(data);
  const auto k = keyWords(key);
  decryptBlock(v, k.data());
  const std::size_t capacity = (v.size() - 1) * 4;
  const std::size_t length = v.back();
  // Padding adds at most three bytes. Three words give a capacity of 8, so lengths 5 to 8 pass;
  // any other value means that key and data do not fit together.
  if (length + 3 < capacity || length > capacity) return std::nullopt;
  return toBytes(v, length);
}

}  // namespace platform::xxtea
