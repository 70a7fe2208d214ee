#pragma once
// The text of an id in the language of this run (shell/Language.h):
//
//   label.text = Tr(TextId::LanguageLabel);
//
// A text missing from a table reads as the Chinese one (and, failing that, as nothing), with one
// warning per id: a half-finished table never shows a blank menu.

#include <string>

#include "shell/Language.h"
#include "shell/text/TextId.h"

const std::string& Tr(TextId id);
const std::string& TextIn(Language language, TextId id);
