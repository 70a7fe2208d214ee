/*
 * Turns a stored name into the words a player reads, in two steps: a linear search of a small
 * table gives the text id, and Tr gives that id's text in the current language.
 */
#include "shell/text/ShownNames.h"

#include "shell/text/Texts.h"

namespace {

struct StoredName {
    std::string_view stored;
    TextId shown;
};

constexpr StoredName kNames[] = {
    {"大圣残躯", TextId::NameDaSheng},      {"虎先锋", TextId::NameTigerVanguard},
    {"广智", TextId::NameGuangZhi},         {"陪练武僧", TextId::NameSparringMonk},
    {"连战", TextId::NameGauntlet},         {"行者", TextId::NameXingzhe},
    {"入圣", TextId::NameRusheng},          {"齐天", TextId::NameQitian},
    {"三棍合一", TextId::NameBallSetMixed}, {"全劈棍", TextId::NameBallSetSlash},
    {"全立棍", TextId::NameBallSetStand},   {"全戳棍", TextId::NameBallSetJab},
};

}  // namespace

TextId ShownNameId(std::string_view storedName) {
    for (const StoredName& n : kNames) {
        if (n.stored == storedName) return n.shown;
    }
    return TextId::Count;
}

std::string_view ShownName(std::string_view storedName) {
    const TextId id = ShownNameId(storedName);
    // An unknown name comes back as the caller's own view, valid only as long as the caller's
    // characters; a known one views a string held by the text tables.
    return id == TextId::Count ? storedName : std::string_view(Tr(id));
}

std::string_view ShownBossName(Boss boss) {
    return ShownName(BossDisplayName(boss));
}

std::string_view ShownDifficultyName(Difficulty difficulty) {
    return ShownName(DifficultyDisplayName(difficulty));
}
