/*
 * Gives typed access to the player's options, which live in the preference store. A getter reads
 * the store on each call and supplies a fallback when nothing is stored, so there is no cached
 * copy to keep in step. Languages are stored as an index into `UseLangs`, so the constants must be
 * published first, and reordering that list changes what a stored index means.
 */
#include "framework/options/OptionValues.h"

#include "engine/base/Parse.h"
#include "engine/host/Host.h"
#include "framework/options/LocalGameData.h"
#include "platform/PreferenceStore.h"

namespace {

// Saved options are found under these exact strings, so changing a spelling would lose what is
// stored.
constexpr std::string_view FrameKey = "Option_Fame";
constexpr std::string_view LangKey = "Option_Lang";
constexpr std::string_view BGMKey = "Option_BGM";
constexpr std::string_view SFXKey = "Option_SFX";

struct LocaleCode {
    SystemLanguage language;
    std::string_view code;
};

// Read in both directions: from the device's language tag to a language, and from the chosen
// language to its identifier.
constexpr LocaleCode LocaleCodes[] = {
    {SystemLanguage::English, "en"},
    {SystemLanguage::French, "fr"},
    {SystemLanguage::German, "de"},
    {SystemLanguage::Japanese, "ja"},
    {SystemLanguage::Korean, "ko"},
    {SystemLanguage::Portuguese, "pt"},
    {SystemLanguage::Spanish, "es"},
    {SystemLanguage::Thai, "th"},
    {SystemLanguage::ChineseSimplified, "zh-Hans"},
    {SystemLanguage::ChineseTraditional, "zh-Hant"},
};

SystemLanguage DeviceLanguage() {
    const std::string culture = Host::Get().Culture();
    const std::vector<std::string_view> tags = Split(culture, "-");
    if (tags.empty()) return SystemLanguage::Unknown;

    // Chinese needs the second part of the tag: "zh-TW" and "zh-Hant-HK" give traditional, while
    // "zh-CN" and a bare "zh" give simplified. Other languages go by the first part alone, so
    // "ko-KR" is Korean.
    if (tags[0] == "zh") {
        const std::string_view region = tags.size() > 1 ? tags[1] : "";
        const bool isTraditional = region == "Hant" || region == "TW" || region == "HK" || region == "MO";
        return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    const auto found = std::ranges::find(LocaleCodes, tags[0], &LocaleCode::code);
    return found == std::end(LocaleCodes) ? SystemLanguage::Unknown : found->language;
}

std::optional<int> OptionIndex(SystemLanguage language) {
    const std::vector<SystemLanguage>& offered = LocalGameData::Value().UseLangs;
    const auto found = std::ranges::find(offered, language);
    return found == offered.end() ? std::nullopt : std::optional(static_cast<int>(found - offered.begin()));
}

// With a base volume of 4, level 50 gives 4 * 50 * 0.001 = 0.2.
float Volume(int level) {
    return LocalGameData::Value().BaseSoundVolume * static_cast<float>(level) * 0.001f;
}

}  // namespace

void OptionValues::Init() {
    // The index is stored before it is read back, as `Frame()` gives -1 while nothing is stored.
    SetFrame(0);
    Host::Get().targetFrameRate = Frames[Frame()];
}

int OptionValues::Frame() {
    return PreferenceStore::Get().GetInt(FrameKey, -1);
}

void OptionValues::SetFrame(int index) {
    PreferenceStore::Get().SetInt(FrameKey, index);
}

int OptionValues::Lang() {
    const int stored = PreferenceStore::Get().GetInt(LangKey, -1);
    // A stored index may no longer fit: 2 is rejected when only two languages are offered. The
    // device's language is then used but not stored, so the option follows the device until
    // `SetLang` is called.
    const bool isOffered = stored >= 0 && stored < std::ssize(LocalGameData::Value().UseLangs);
    return isOffered ? stored : GetGlobalLangNum(DeviceLanguage());
}

void OptionValues::SetLang(int index) {
    PreferenceStore::Get().SetInt(LangKey, index);
}

int OptionValues::GetGlobalLangNum(SystemLanguage type) {
    // A language that is not offered, `Unknown` included, ends at index 0, the first one offered,
    // unless a culture below finds a match.
    if (const auto index = OptionIndex(type)) return *index;

    const std::string culture = Host::Get().Culture();
    if (culture == "pt-BR") return OptionIndex(SystemLanguage::Portuguese).value_or(0);
    if (culture == "es-MX") return OptionIndex(SystemLanguage::Spanish).value_or(0);
    return 0;
}

SystemLanguage OptionValues::GetCurrentGlobalLang() {
    // `Lang` gives either a stored index that it has checked against the list, an index found in
    // it, or 0, so the list must not be empty.
    return LocalGameData::Value().UseLangs[Lang()];
}

std::string_view OptionValues::GetLanguageIdentifier() {
    const auto found = std::ranges::find(LocaleCodes, GetCurrentGlobalLang(), &LocaleCode::language);
    // An offered language without a row in `LocaleCodes` is identified as English.
    return found == std::end(LocaleCodes) ? "en" : found->code;
}

std::vector<std::pair<SystemLanguage, std::string>> OptionValues::GlobalLangs() {
    const LocalGameData& data = LocalGameData::Value();
    std::vector<std::pair<SystemLanguage, std::string>> langs;
    // One index serves both lists, because `FromSettings` has made them equally long.
    for (size_t i = 0; i < data.UseLangNames.size(); ++i) langs.emplace_back(data.UseLangs[i], data.UseLangNames[i]);
    return langs;
}

std::vector<std::string> OptionValues::GlobalLangNames() {
    return LocalGameData::Value().UseLangNames;
}

int OptionValues::BGMSound() {
    // Sound plays at full level until the player has stored a choice.
    return PreferenceStore::Get().GetInt(BGMKey, FullLevel);
}

void OptionValues::SetBGMSound(int level) {
    PreferenceStore::Get().SetInt(BGMKey, level);
}

int OptionValues::SFXSound() {
    return PreferenceStore::Get().GetInt(SFXKey, FullLevel);
}

void OptionValues::SetSFXSound(int level) {
    PreferenceStore::Get().SetInt(SFXKey, level);
}

float OptionValues::BGM() {
    return Volume(BGMSound());
}

float OptionValues::SFX() {
    return Volume(SFXSound());
}
