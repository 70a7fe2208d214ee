#pragma once
// The game keeps some names in Chinese whatever the language, because they are keys: the best
// times are stored under "广智-行者", the combat record carries "大圣残躯" and "入圣", the chosen
// ball set is stored as "全劈棍". What the player reads of such a name comes from here.

#include <string_view>

#include "shell/Boss.h"
#include "shell/Difficulty.h"
#include "shell/text/TextId.h"

// The name in the language of the run; a name this table does not know reads as itself.
std::string_view ShownName(std::string_view storedName);
// The id of its text, for a LocalizedText; TextId::Count for a name this table does not know.
TextId ShownNameId(std::string_view storedName);

std::string_view ShownBossName(Boss boss);
std::string_view ShownDifficultyName(Difficulty difficulty);
