#pragma once
// Keeps a UI text in the language of the run: it writes its id's text into the `platform::Text` on
// its object when enabled, and again whenever the language changes.
//
//   object.AddComponent<LocalizedText>().SetId(TextId::LanguageLabel);

#include "platform/core/Component.h"
#include "shell/Language.h"
#include "shell/text/TextId.h"

class LocalizedText : public platform::Component {
  public:
    // Sets the id and writes its text at once.
    void SetId(TextId id);
    TextId id() const { return id_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnLanguageChanged(Language language);
    void Write();

    TextId id_ = TextId::Count;
};
