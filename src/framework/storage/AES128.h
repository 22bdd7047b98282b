#pragma once

#include <string>
#include <string_view>

/// The cipher of the stored form: AES-128 in CBC mode, as Base64 text. The key, derived from a pass phrase, is also
/// the initialisation vector, so one text always enciphers alike and can serve as a look-up key. That deters casual
/// editing of a saved game; it is no secrecy. Both operations throw std::runtime_error.
class AES128 {
public:
    explicit AES128(std::string_view passphrase);

    std::string Encrypt(std::string_view textToEncrypt) const;
    std::string Decrypt(std::string_view textToDecrypt) const;

private:
    std::string _key;  // 16 bytes
};
