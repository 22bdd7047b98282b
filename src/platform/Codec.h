#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Standard encodings, digests and ciphers over byte strings. Input that does not decode throws std::runtime_error.
namespace Codec {

constexpr std::size_t AesBlockSize = 16;  // bytes; also the size of a key

/// The standard alphabet, padded, without line breaks.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

/// One GZip member at the default level.
std::string Gzip(std::string_view bytes);
std::string Gunzip(std::string_view bytes, std::size_t maxSize);

/// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);

/// With PKCS#7 padding.
std::string EncryptAes128Cbc(std::string_view bytes, std::string_view key, std::string_view iv);
std::string DecryptAes128Cbc(std::string_view bytes, std::string_view key, std::string_view iv);

/// Replaces each maximal ill-formed subpart by U+FFFD.
std::string RepairUtf8(std::string_view bytes);

/// Percent-encodes everything but the unreserved characters of a URI.
std::string EscapeUriData(std::string_view text);

}  // namespace Codec
