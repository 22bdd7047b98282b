/*
 * Chooses the title image in Init by the game's current language: Korean gets "BI_Kor", every
 * other language "BI_En". A language change after that does not touch the image here.
 */
#include "screens/system/UITitle.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "framework/assets/Resource.h"
#include "framework/options/OptionValues.h"

namespace {

const RegisterComponent<UITitle> UITitleType("UITitle");

}  // namespace

void UITitle::Init(const OpenData& data) {
    UIScreen::Init(data);
    const bool isKorean = OptionValues::GetCurrentGlobalLang() == SystemLanguage::Korean;
    Resource::SetUiTexture(eAssetBundlePathType::InGame, *_img, isKorean ? "BI_Kor" : "BI_En");
}

void UITitle::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Img", _img);
}
