/*
 * Tests the cipher at two levels: the bare block functions, which work in place on 32-bit words,
 * and the framed string functions, which add the text's length as a last word before enciphering.
 * Fixed vectors pin both levels to known results, with small helpers turning hex into bytes and
 * bytes into words. The remaining tests cover key handling, lengths, wrong keys and damaged input.
 * A refused text comes back as nullopt, which is distinct from an empty string.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Xxtea.h"

namespace xxtea = platform::xxtea;

namespace {

// Takes two digits at a time, so "ab05" gives the bytes 0xab and 0x05. A last odd digit is
// dropped.
std::string fromHex(std::string_view hex) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

std::string toHex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  // Unsigned, because a plain char may be negative from 0x80 up and c >> 4 would then index before
  // the digits. 0xab gives 10 and 11, so "ab".
  for (unsigned char c : bytes) {
    hex.push_back(digits[c >> 4]);
    hex.push_back(digits[c & 15]);
  }
  return hex;
}

// Little-endian words, as the cipher reads bytes.
std::vector<std::uint32_t> words(std::string_view bytes) {
  // Bytes that do not fill a word are left out: 10 bytes give 2 words.
  std::vector<std::uint32_t> w(bytes.size() / 4, 0);
  // The bytes 01 02 03 04 become 0x04030201. The cast through unsigned char keeps a high byte from
  // being sign-extended over the rest of the word.
  for (std::size_t i = 0; i < w.size() * 4; ++i) w[i / 4] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * (i % 4));
  return w;
}

// All three are hex. The key is 16 bytes, and plain and cipher are equally long since the bare
// cipher adds nothing.
struct BlockVector {
  const char* key;
  const char* plain;
  const char* cipher;
};

// The first three are the published vectors of the block cipher; the longer ones were checked
// against an independent implementation. All in bytes, words little-endian.
const BlockVector kBlockVectors[] = {
    {"00000000000000000000000000000000", "0000000000000000", "ab043705808c5d57"},
    {"0102040810204080fffefcf8f0e0c080", "0000000000000000", "d1e78be2c746728a"},
    {"9e3779b99b9773e9b979379e6b695156", "ffffffffffffffff", "67ed0ea8e8973fc5"},
    {"0102040810204080fffefcf8f0e0c080", "fffefcf8f0e0c0800102040810204080", "c30bef8f760b6ab2f7b85344d6f2031b"},
    {"9e3779b99b9773e9b979379e6b695156", "0102040810204080fffefcf8f0e0c080", "01b815fd2e4894d13555da434c9d868a"},
};

TEST(Xxtea, BlockCipherMatchesTheKnownVectorsBothWays) {
  for (const auto& v : kBlockVectors) {
    SCOPED_TRACE(v.plain);
    const auto key = words(fromHex(v.key));
    auto block = words(fromHex(v.plain));
    // The key is passed as a bare pointer without a length, so it must point to four words. The
    // block is overwritten, and decryption below starts from that result.
    xxtea::encryptBlock(block, key.data());
    EXPECT_EQ(block, words(fromHex(v.cipher)));
    xxtea::decryptBlock(block, key.data());
    EXPECT_EQ(block, words(fromHex(v.plain)));
  }
}

// Here plain and key are the text itself and only the cipher is hex.
struct FramedVector {
  const char* plain;
  const char* key;
  const char* cipher;
};

// Produced by the common XXTEA libraries (plain length in an extra last word, key zero-padded
// or cut to 16 bytes), so that standard tools read what we write.
const FramedVector kFramedVectors[] = {
    {"Hello World! \xe4\xbd\xa0\xe5\xa5\xbd\xef\xbc\x8c\xe4\xb8\xad\xe5\x9b\xbd\xef\xbc\x81", "1234567890",
     "427701d42d2b1d0a19d5e4623cce1db19b518bda4dae9eecaaf5fbe9c157bebac81d72fa"},
    {"a", "qmtz", "bc6d41c9952333b1"},
    {"{\"music_on\":true}", "qmtz", "82b51b265d6af050676328822a2a3952b637f752ce031049"},
    {"abcd", "a key longer than sixteen bytes", "fe122ff56bdb92fc"},
};

TEST(Xxtea, FramedFormMatchesTheCommonLibraries) {
  for (const auto& v : kFramedVectors) {
    SCOPED_TRACE(v.plain);
    // One letter already gives 8 bytes, 16 hex digits: a word of text padded to four bytes and a
    // word for the length.
    EXPECT_EQ(toHex(xxtea::encrypt(v.plain, v.key)), v.cipher);
    EXPECT_EQ(xxtea::decrypt(fromHex(v.cipher), v.key), std::optional<std::string>(v.plain));
  }
}

TEST(Xxtea, KeyIsZeroPaddedOrCutTo16Bytes) {
  const std::string data = "some data to hide";
  // The zeros are built by count, because a string made from a literal would end at the first of
  // them.
  EXPECT_EQ(xxtea::encrypt(data, "qmtz"), xxtea::encrypt(data, std::string("qmtz") + std::string(12, '\0')));
  EXPECT_EQ(xxtea::encrypt(data, "0123456789abcdefEXTRA"), xxtea::encrypt(data, "0123456789abcdef"));
  EXPECT_NE(xxtea::encrypt(data, "qmtz"), xxtea::encrypt(data, "qmty"));
}

TEST(Xxtea, RoundTripsEveryLengthUpTo40) {
  for (std::size_t len = 0; len <= 40; ++len) {
    SCOPED_TRACE(len);
    std::string plain;
    for (std::size_t i = 0; i < len; ++i) plain.push_back(static_cast<char>((i * 37 + 11) % 256));  // zeros and high bytes too
    const std::string cipher = xxtea::encrypt(plain, "qmtz");
    // Text is rounded up to whole words, plus one for the length: 4 bytes give 8, 5 give 12. Empty
    // text stays empty and gets no length word.
    EXPECT_EQ(cipher.size(), len == 0 ? 0 : ((len + 3) / 4 + 1) * 4);
    // Empty text is left out because its cipher text equals it.
    if (len > 0) {
      EXPECT_NE(cipher.substr(0, len), plain);
    }
    EXPECT_EQ(xxtea::decrypt(cipher, "qmtz"), plain);
  }
}

TEST(Xxtea, WrongKeyNeverGivesThePlainText) {
  const std::string plain = "{\"vesk_Jiangquan\":12000,\"ming_ci_\":51326}";
  const std::string cipher = xxtea::encrypt(plain, "qmtz");
  for (const char* key : {"qmty", "", "QMTZ", "qmtzz"}) {
    SCOPED_TRACE(key);
    auto result = xxtea::decrypt(cipher, key);
    // A wrong key may end in a refusal or in other bytes; either passes, as long as the plain text
    // does not come back.
    EXPECT_NE(result, std::optional<std::string>(plain));
  }
}

TEST(Xxtea, DamagedCipherTextIsRefused) {
  const std::string cipher = xxtea::encrypt("twelve bytes", "qmtz");  // 3 words + length
  ASSERT_EQ(cipher.size(), 16u);
  EXPECT_EQ(xxtea::decrypt(cipher.substr(0, 15), "qmtz"), std::nullopt);  // not whole words
  EXPECT_EQ(xxtea::decrypt(cipher.substr(0, 4), "qmtz"), std::nullopt);   // a single word
  // Cut to 12 bytes, the input is still whole words and can be deciphered, so the test asks only
  // that the original text is not returned.
  EXPECT_NE(xxtea::decrypt(cipher.substr(0, 12), "qmtz"), std::optional<std::string>("twelve bytes"));
  // Nothing in, nothing out: this is the counterpart of encrypting an empty text and does not
  // count as damage.
  EXPECT_EQ(xxtea::decrypt("", "qmtz"), std::optional<std::string>(""));
}

// The stored length must fit the words that carry the text: (n-1)*4-3 <= len <= (n-1)*4.
TEST(Xxtea, StoredLengthIsChecked) {
  const std::array<std::uint32_t, 4> key{1, 2, 3, 4};
  // Builds a cipher text around any length it is given, which encrypt() cannot do because it
  // stores the true one.
  auto frame = [&](std::uint32_t storedLength) {
    std::vector<std::uint32_t> v{0x64636261, 0x68676665, storedLength};  // "abcdefgh" + length
    xxtea::encryptBlock(v, key.data());
    std::string bytes;
    for (auto w : v)
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((w >> (8 * i)) & 0xFF));
    // The key words are written out in the same little-endian order, so decrypt() reads back the
    // four words used above.
    std::string keyBytes;
    for (auto w : key)
      for (int i = 0; i < 4; ++i) keyBytes.push_back(static_cast<char>((w >> (8 * i)) & 0xFF));
    return xxtea::decrypt(bytes, keyBytes);
  };
  // Three words carry 8 bytes of text, so lengths 5 to 8 are valid. 4 would have needed one text
  // word less, and 9 is more than there is.
  EXPECT_EQ(frame(4), std::nullopt);
  // The stored length decides where the text ends; the three bytes after it are dropped as
  // padding.
  EXPECT_EQ(frame(5), std::optional<std::string>("abcde"));
  EXPECT_EQ(frame(8), std::optional<std::string>("abcdefgh"));
  EXPECT_EQ(frame(9), std::nullopt);
  EXPECT_EQ(frame(0xFFFFFFFF), std::nullopt);
}

}  // namespace
