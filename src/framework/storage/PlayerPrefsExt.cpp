/*
 * Packs JSON by enciphering, then compressing it, and files it under an enciphered key; reading
 * undoes the steps in reverse and hands the JSON to a callback that fills the caller's object.
 * Exceptions from packing, unpacking or parsing are caught here and become an empty text, false or
 * Unreadable.
 */
#include "framework/storage/PlayerPrefsExt.h"

#include "engine/assets/Settings.h"
#include "framework/storage/AES128.h"
#include "platform/Codec.h"
#include "platform/PreferenceStore.h"
#include "services/MyAnalytics.h"

namespace {

// The pass phrase shapes the stored keys as well as the contents, so with another phrase existing
// entries count as absent.
AES128 Cipher() {
    return AES128(Settings::Get().Text("passphrase"));
}

std::string Unpack(std::string_view datas) {
    return Cipher().Decrypt(PlayerPrefsExt::DecompressString(datas));
}

void ReportFailure(std::string_view event, const std::exception& failure) {
    MyAnalytics::ErrorLog(fmt::format("{}_{}", event, failure.what()));
    MyAnalytics::ErrorLog(event);
}

}  // namespace

bool PlayerPrefsExt::SetObject(std::string_view key, std::string_view datas) {
    Log::Debug("{}_{}", key, Version);
    try {
        // Unpacked only to prove that it decodes: the text is stored as it came, and its JSON is
        // not parsed here.
        if (Unpack(datas).empty()) throw StoredFormatError("the text holds nothing");
        PreferenceStore::Get().SetString(PreferenceKey(key), datas);
        return true;
    } catch (const std::exception& failure) {
        ReportFailure("SaveCloudData", failure);
        return false;
    }
}

std::string PlayerPrefsExt::PreferenceKey(std::string_view key) {
    // Look-up works because equal texts encipher alike. GameData is filed under the enciphered
    // form of "Ruvo_GameData_1.0.12".
    return Cipher().Encrypt(fmt::format("{}_{}", key, Version));
}

std::string PlayerPrefsExt::CompressString(std::string_view input) {
    return Codec::ToBase64(Codec::Gzip(input));
}

std::string PlayerPrefsExt::DecompressString(std::string_view compressedInput) {
    return Codec::Gunzip(Codec::FromBase64(compressedInput), MaxDecompressedSize);
}

std::string PlayerPrefsExt::StoreJson(std::string_view key, std::string_view json) {
    Log::Debug("{}_{}", key, Version);
    try {
        std::string datas = CompressString(Cipher().Encrypt(json));
        PreferenceStore::Get().SetString(PreferenceKey(key), datas);
        return datas;
    } catch (const std::exception& failure) {
        ReportFailure("SaveData", failure);
        return {};
    }
}

PlayerPrefsExt::ReadResult PlayerPrefsExt::ReadText(std::string_view datas, std::string_view errorEvent,
                                                    const JsonReader& read) {
    try {
        const std::string json = Unpack(datas);
        // The callback is not run, so the caller's object stays as it was.
        if (json.empty()) return ReadResult::Absent;
        read(json);
        return ReadResult::Read;
    } catch (const std::exception& failure) {
        // An empty event name keeps the failure out of the analytics, as RecoverEntry wants while
        // it tries backups.
        if (!errorEvent.empty()) ReportFailure(errorEvent, failure);
        return ReadResult::Unreadable;
    }
}

PlayerPrefsExt::ReadResult PlayerPrefsExt::ReadEntry(std::string_view key, const JsonReader& read) {
    const std::string preferenceKey = PreferenceKey(key);
    if (!PreferenceStore::Get().HasKey(preferenceKey)) return ReadResult::Absent;
    return ReadText(PreferenceStore::Get().GetString(preferenceKey), "LoadData", read);
}

bool PlayerPrefsExt::RecoverEntry(std::string_view key, const JsonReader& read) {
    Log::Notice("The saved entry {} cannot be read", key);
    // The callback both tests a candidate and fills the caller's object. A text that unpacks to
    // nothing is Absent, not Read, and so is turned down as well.
    return PreferenceStore::Get().RecoverEntry(
        PreferenceKey(key), [&](const std::string& datas) { return ReadText(datas, {}, read) == ReadResult::Read; });
}
