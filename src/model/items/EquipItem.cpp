/*
 * Copies items from table rows and stamps them with a keyed digest, which later checks recompute
 * and compare. The digest covers an array of field values in the order of `ItemFields.def`, so
 * changing that order, a number's text or an enumerator's value invalidates digests already
 * stored. After changing a digested field, code must call `resetSecret`, or the next check of an
 * unsealed item fails.
 */
#include "model/items/EquipItem.h"

#include "base/NumberText.h"
#include "base/Signing.h"
#include "tables/TempData.h"

namespace tovrane {
namespace {

/// Room for the digest text of a well-forged item.
constexpr std::size_t kDigestTextSize = 384;

void appendJson(std::string& text, double value) {
    text += numberText(value);
}
void appendJson(std::string& text, int value) {
    text += std::to_string(value);
}
void appendJson(std::string& text, bool value) {
    text += value ? "true" : "false";
}
void appendJson(std::string& text, Slot value) {
    appendJson(text, static_cast<int>(value));
}
void appendJson(std::string& text, Element value) {
    appendJson(text, static_cast<int>(value));
}
/// Only seals and runic words are digested, and no glyph needs escaping.
void appendJson(std::string& text, const std::string& value) {
    text.append("\"").append(value).append("\"");
}

/// A template, so that the fields without a column of their name are passed over at compile time.
template <class Row>
void copyColumns(const Row& row, EquipItem& item) {
#define ITEM_FIELD(Type, name, initial, rule) \
    if constexpr (requires { row.name; }) item.name = static_cast<Type>(row.name);
#include "model/items/ItemFields.def"
}

}  // namespace

EquipItem EquipItem::fromRow(const EquipRow& row) {
    EquipItem item;
    copyColumns(row, item);
    return item;
}

ItemList EquipItem::fetchEquipById(const TempData& tables, int id, int num) {
    ItemList items;
    // With `num` at zero or less the list stays empty.
    for (int made = 0; made < num; ++made) {
        items.push_back(std::make_shared<EquipItem>(fromRow(tables.getEquipById(id))));
        items.back()->resetSecret();
    }
    return items;
}

std::string EquipItem::getEquipSecret() const {
    std::string text;
    text.reserve(kDigestTextSize);
    forEachItemField([&](const char*, auto member, auto rule) {
        if constexpr (rule != FieldRule::Label) {
            text += text.empty() ? '[' : ',';
            // A Mark still fills its place with `false`, so the array keeps its length whatever
            // the field holds.
            rule == FieldRule::Mark ? appendJson(text, false) : appendJson(text, this->*member);
        }
    });
    text += ']';
    return keyedDigest(text);
}

void EquipItem::resetSecret() {
    // `secret` has to be a Label field: were it digested, storing the new digest would change the
    // next one.
    secret = getEquipSecret();
}

bool EquipItem::checkInvalid() {
    if (!isStampedByCheck()) return secret == getEquipSecret();
    resetSecret();
    return true;
}

ItemList deepCopy(const ItemList& items) {
    ItemList copies;
    copies.reserve(items.size());
    // The digest is copied along with the values, so a copy needs no new stamp. The list must hold
    // no null pointers.
    for (const ItemPtr& item : items) copies.push_back(item->clone());
    return copies;
}

}  // namespace tovrane
