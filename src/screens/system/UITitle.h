#pragma once

#include "ui/UIMono.h"

class Image;

/// The logo, shown while the game starts.
class UITitle final : public UIScreen<eUIType::Title> {
public:
    void Init(const OpenData& data) override;

    void Fields(FieldList& fields) override;

private:
    Handle<Image> _img;
};
