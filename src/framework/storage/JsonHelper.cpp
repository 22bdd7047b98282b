/*
 * Re-indents JSON text by two spaces, logging it before and after.
 */
#include "framework/storage/JsonHelper.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

std::string JsonHelper::IndentAndLog(const std::string& json) {
    Log::Debug("1. ToJson {}", json);
    // ordered_json keeps the members in their given order; plain json would sort them.
    std::string indented = nlohmann::ordered_json::parse(json).dump(2);
    Log::Debug("2. ToJson {}", indented);
    return indented;
}
