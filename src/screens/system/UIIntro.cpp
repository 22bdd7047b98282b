/*
 * Shows the story's pages one at a time, with _curNum as the page in view. NEXT on a running
 * animation jumps to its end, and only a further press turns the page. SKIP, or NEXT past the last
 * page, goes through OnClickClose to the stage scene.
 */
#include "screens/system/UIIntro.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "framework/scenes/SceneLoadManager.h"

namespace {

const RegisterComponent<UIIntro> UIIntroType("UIIntro");

}  // namespace

void UIIntro::RefreshUI(const OpenData& data) {
    UIScreen::RefreshUI(data);
    _curNum = 0;
    ShowCurrentPage();
}

void UIIntro::OnClick(std::string_view key) {
    // After the last page _curNum equals the page count, so later clicks cannot index past the end
    // or close twice.
    if (_curNum >= _scenes.size()) return;
    if (key == "NEXT") {
        Next();
    } else if (key == "SKIP") {
        OnClickClose();
    }
}

void UIIntro::Next() {
    Animator& page = *_sceneAnims.at(_curNum);
    if (page.NormalizedTime() < 1 || page.IsInTransition()) {
        page.Play(page.StateName(), 1);
        page.Advance(0);
    } else if (++_curNum < _scenes.size()) {
        ShowCurrentPage();
    } else {
        OnClickClose();
    }
}

void UIIntro::ShowCurrentPage() {
    for (size_t i = 0; i < _scenes.size(); ++i) _scenes[i]->SetActive(i == _curNum);
}

void UIIntro::OnClickClose() {
    SceneLoadManager::Instance().LoadScene(eSceneType::Stage, false);
    // A scene change that has begun has taken the screen with it.
    if (!IsDestroyed()) UIScreen::OnClickClose();
}

void UIIntro::Fields(FieldList& fields) {
    UIScreen::Fields(fields);
    fields("Scenes", _scenes);
    fields("SceneAnims", _sceneAnims);
}
