#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/storage/StoredFields.h"

/// Keeps one object per key in the preference store, as Base64(GZip(AES text of its JSON)) under an enciphered key.
/// No operation throws: a failure is sent as two analytics error events and answered with a default.
class PlayerPrefsExt {
public:
    /// The suffix of every stored key. It is not the application's version: changing it hides every saved game.
    static constexpr std::string_view Version = "1.0.12";
    static constexpr std::string_view GameData = "Ruvo_GameData";
    static constexpr std::size_t MaxDecompressedSize = 16 << 20;  // bytes

    enum class ReadResult { Read, Absent, Unreadable };

    /// Returns the text that was stored; empty on failure.
    template <class T>
    requires(!std::convertible_to<T, std::string_view>) static std::string
        SetObject(std::string_view key, const T& value) {
        return StoreJson(key, Stored::ToJson(value));
    }

    /// Stores a text that is already packed, such as a cloud saved game. False when it does not decode.
    static bool SetObject(std::string_view key, std::string_view datas);

    template <class T>
    static T GetObject(std::string_view key, T defaultValue) {
        TryGetObject(key, defaultValue);
        return defaultValue;
    }

    /// Parses a packed text obtained elsewhere. On failure `value` is T's default (null for a record).
    template <class T>
    static bool GetObject(std::string_view /*key*/, std::string_view datas, T& value) {
        value = T{};
        return ReadText(datas, "CloudData", ReaderOf(value)) == ReadResult::Read;
    }

    /// Tells an absent entry from an unreadable one. `value` changes only when the entry was read.
    template <class T>
    static ReadResult TryGetObject(std::string_view key, T& value) {
        return ReadEntry(key, ReaderOf(value));
    }

    /// For an unreadable entry: keeps a copy of the store as it is, then takes the object from the newest backup in
    /// which it reads and stores that in the entry's place. Says what it did on standard error, and the store keeps it
    /// for the player to be told.
    template <class T>
    static bool RecoverObject(std::string_view key, T& value) {
        return RecoverEntry(key, ReaderOf(value));
    }

    /// The key under which the preference store holds the object `key`.
    static std::string PreferenceKey(std::string_view key);

    /// Both throw std::runtime_error.
    static std::string CompressString(std::string_view input);
    static std::string DecompressString(std::string_view compressedInput);

private:
    using JsonReader = std::function<void(std::string_view json)>;

    template <class T>
    static JsonReader ReaderOf(T& value) {
        return [&value](std::string_view json) {
            T read = Stored::FromJson<T>(json);
            if constexpr (Stored::Pointer<T>) {
                if (!read) throw StoredFormatError("the record is null");
            }
            value = std::move(read);
        };
    }

    static std::string StoreJson(std::string_view key, std::string_view json);
    static ReadResult ReadText(std::string_view datas, std::string_view errorEvent, const JsonReader& read);
    static ReadResult ReadEntry(std::string_view key, const JsonReader& read);
    static bool RecoverEntry(std::string_view key, const JsonReader& read);
};
