/*
 * Converts byte strings between encodings, compressed and encrypted forms, using OpenSSL, zlib and
 * ICU. Each function takes a view and returns a new string, and no state is kept between calls.
 * Most size an output buffer for the worst case, let the library write into it and then cut it to
 * the length reported. A library failure becomes a std::runtime_error through `Require`, and the
 * library contexts are held by smart pointers so that such a throw still releases them.
 */
#include "platform/Codec.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <unicode/unistr.h>

#define ZLIB_CONST
#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include <zlib.h>

namespace {

constexpr int GzipWindowBits = MAX_WBITS + 16;  // the 16 selects the GZip wrapper
constexpr int GzipMemoryLevel = 8;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The pointer is good only until the string is resized, so it is fetched anew for each call.
unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// OpenSSL takes its lengths as int, so the input has to stay below 2 GiB.
int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

void Require(bool condition, const char* failure) {
    if (!condition) throw std::runtime_error(failure);
}

std::string RunAes128Cbc(std::string_view bytes, std::string_view key, std::string_view iv, bool encrypt) {
    // OpenSSL gets bare pointers to the key and the vector and would read past the end of shorter
    // ones, so the sizes are checked first.
    Require(key.size() == Codec::AesBlockSize && iv.size() == Codec::AesBlockSize, "wrong cipher key size");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv), encrypt),
            "the cipher is unavailable");

    // Padding adds between one byte and a full block: 5 bytes encrypt to 16, and 16 bytes to 32.
    std::string result(bytes.size() + Codec::AesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The final call must come second, as it writes its last block right behind the `body` bytes.
    // When decrypting, it is also the step that rejects wrong padding, which a wrong key usually
    // causes.
    Require(EVP_CipherUpdate(context.get(), Buffer(result), &body, Bytes(bytes), Length(bytes)) &&
                EVP_CipherFinal_ex(context.get(), Buffer(result) + body, &tail),
            "wrong cipher block or padding");
    result.resize(body + tail);
    return result;
}

}  // namespace

std::string Codec::ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, plus one for the NUL that the encoder writes: 4
    // bytes need 8 + 1, and the resize then drops the NUL.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), Length(bytes)));
    return text;
}

std::string Codec::FromBase64(std::string_view text) {
    if (text.empty()) return {};
    // The decoder reads "=" as zero bits wherever it stands.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    Require(text.size() % 4 == 0 && padding <= 2 && (padding == 0 || text.ends_with('=')), "invalid Base64");

    std::string bytes(text.size() / 4 * 3, '\0');
    Require(EVP_DecodeBlock(Buffer(bytes), Bytes(text), Length(text)) == Length(bytes), "invalid Base64");
    // The decoder counts padding as zero bytes, so they are cut off here: "QQ==" decodes to 3
    // bytes, of which 1 remains.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Codec::Gzip(std::string_view bytes) {
    z_stream stream{};
    Require(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, GzipMemoryLevel,
                         Z_DEFAULT_STRATEGY) == Z_OK,
            "the compressor is unavailable");
    // Created only after the initialization has succeeded, since there is nothing to end before
    // that.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> end(&stream, deflateEnd);

    // The bound depends on the settings of the stream, so it is asked for after the
    // initialization. With that much room a single `deflate` call can finish.
    std::string result(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = Bytes(bytes);
    stream.avail_in = Length(bytes);
    stream.next_out = Buffer(result);
    stream.avail_out = Length(result);
    Require(deflate(&stream, Z_FINISH) == Z_STREAM_END, "compression failed");
    result.resize(stream.total_out);
    return result;
}

std::string Codec::Gunzip(std::string_view bytes, std::size_t maxSize) {
    z_stream stream{};
    Require(inflateInit2(&stream, GzipWindowBits) == Z_OK, "the decompressor is unavailable");
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&stream, inflateEnd);
    stream.next_in = Bytes(bytes);
    stream.avail_in = Length(bytes);

    std::string result;
    std::array<unsigned char, 16384> chunk;
    // The unpacked size is not known beforehand, so the output is gathered in chunks. Empty or
    // truncated input ends in Z_BUF_ERROR once no progress is possible, which the check below
    // turns into an exception rather than an endless loop.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        Require(status == Z_OK || status == Z_STREAM_END, "damaged GZip stream");
        // Checked before the append, so `result` never grows beyond `maxSize`, however far a small
        // input would expand.
        Require(stream.total_out <= maxSize, "the decompressed text is too large");
        // `avail_out` is the unused end of the chunk, which still holds old bytes.
        result.append(chunk.begin(), chunk.end() - stream.avail_out);
    }
    return result;
}

std::string Codec::Md5(std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    Require(EVP_Digest(bytes.data(), bytes.size(), Buffer(digest), &size, EVP_md5(), nullptr), "MD5 is unavailable");
    digest.resize(size);
    // The digest is 16 raw bytes, not hexadecimal text.
    return digest;
}

std::string Codec::EncryptAes128Cbc(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunAes128Cbc(bytes, key, iv, true);
}

std::string Codec::DecryptAes128Cbc(std::string_view bytes, std::string_view key, std::string_view iv) {
    return RunAes128Cbc(bytes, key, iv, false);
}

std::string Codec::RepairUtf8(std::string_view bytes) {
    std::string text;
    // The detour through UTF-16 replaces malformed sequences with U+FFFD and leaves valid text
    // unchanged.
    icu::UnicodeString::fromUTF8(icu::StringPiece(bytes.data(), Length(bytes))).toUTF8String(text);
    return text;
}

std::string Codec::EscapeUriData(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (Unreserved.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // Works byte by byte, so a character of several bytes gets several escapes: "é"
            // becomes "%C3%A9". The cast matters where char is signed, as such bytes would be
            // formatted as negative numbers.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}
