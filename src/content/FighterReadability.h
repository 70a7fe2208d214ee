#pragma once
// What keeps a duel readable when the two fighters close in: each flashes white when struck, the
// one who attacks is drawn in front of the other, and a parry, a broken guard and a perfect dodge
// each leave their own mark. Wired once per battle, after both fighters are built.

namespace platform {
class Object;
}

namespace content {

void WireFighterReadability(platform::Object& player, platform::Object& opponent);

}  // namespace content
