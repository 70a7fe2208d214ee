/*
 * Keeps one text component in step with the current language; every trigger ends in Write, which
 * looks the text up afresh.
 */
#include "shell/text/LocalizedText.h"

#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "shell/text/Texts.h"

void LocalizedText::SetId(TextId id) {
    id_ = id;
    Write();
}

void LocalizedText::OnEnable() {
    LanguageChanged().AddListener(this, &LocalizedText::OnLanguageChanged);
    // A language change while disabled goes unheard, so enabling writes again.
    Write();
}

void LocalizedText::OnDisable() {
    LanguageChanged().RemoveListener(this, &LocalizedText::OnLanguageChanged);
}

void LocalizedText::OnLanguageChanged(Language) {
    Write();
}

void LocalizedText::Write() {
    // Count is the id's initial value: nothing is written until SetId.
    if (id_ == TextId::Count) return;
    if (auto* text = object().GetComponent<platform::Text>()) text->text = Tr(id_);
}
