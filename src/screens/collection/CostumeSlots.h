#pragma once

#include "ui/lists/UIBaseSlot.h"

class Image;
class Label;
class UIReddot;
struct CostumTableData;

/// A costume's piece on a card, with the face of the survivor whom it fits.
class UICostumeSlot final : public UIBaseSlot {
public:
    void Set(bool isDim, const CostumTableData* table);
    /// The piece that is worn. A default one shows as an empty place.
    void SetEquip(const CostumTableData* table);

    void Fields(FieldList& fields) override;

private:
    Handle<Image> Icon, Who;
    Handle<Node> Dim;
    Handle<UIReddot> _redDot;
};

/// A worn piece as a row, with its bonuses.
class UIDetailCostumeSlot final : public UIBaseSlot {
public:
    void Set(const CostumTableData* table);

    void Fields(FieldList& fields) override;

private:
    Handle<Image> _icon;
    Handle<Label> _value;
};
