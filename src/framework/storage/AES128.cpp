#include "framework/storage/AES128.h"

#include "platform/Codec.h"

// The detour through UTF-8 loses entropy, but every existing saved game depends on it.
AES128::AES128(std::string_view passphrase) : _key(Codec::RepairUtf8(Codec::Md5(passphrase))) {
    _key.resize(Codec::AesBlockSize);
}

std::string AES128::Encrypt(std::string_view textToEncrypt) const {
    return Codec::ToBase64(Codec::EncryptAes128Cbc(textToEncrypt, _key, _key));
}

std::string AES128::Decrypt(std::string_view textToDecrypt) const {
    return Codec::RepairUtf8(Codec::DecryptAes128Cbc(Codec::FromBase64(textToDecrypt), _key, _key));
}
