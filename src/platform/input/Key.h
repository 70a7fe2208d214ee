/*
 * Keeps the keyboard in one table, whose rows pair a key's enumerator with its control name and
 * its SDL scancode. The enum below is expanded from that table, so a key's numeric value is its
 * row position, and the key count follows from the last row. The three lookups declared at the end
 * translate between the forms: an SDL scancode or a name from a binding path becomes a Key, and a
 * Key gives back its name. InputSystem sizes its per-key arrays by the same count, so a row added
 * to the table widens them on the next build.
 */
#pragma once
// Keyboard keys by physical position (a US layout names them), as binding paths and the direct key
// poll use them: `<Keyboard>/a`, `<Keyboard>/1`, `<Keyboard>/upArrow`, Key::Escape.

#include <SDL_scancode.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// X(enumerator, control name, SDL scancode)
#define QITIAN_KEYS(X)                                            \
    X(A, "a", SDL_SCANCODE_A)                                     \
    X(B, "b", SDL_SCANCODE_B)                                     \
    X(C, "c", SDL_SCANCODE_C)                                     \
    X(D, "d", SDL_SCANCODE_D)                                     \
    X(E, "e", SDL_SCANCODE_E)                                     \
    X(F, "f", SDL_SCANCODE_F)                                     \
    X(G, "g", SDL_SCANCODE_G)                                     \
    X(H, "h", SDL_SCANCODE_H)                                     \
    X(I, "i", SDL_SCANCODE_I)                                     \
    X(J, "j", SDL_SCANCODE_J)                                     \
    X(K, "k", SDL_SCANCODE_K)                                     \
    X(L, "l", SDL_SCANCODE_L)                                     \
    X(M, "m", SDL_SCANCODE_M)                                     \
    X(N, "n", SDL_SCANCODE_N)                                     \
    X(O, "o", SDL_SCANCODE_O)                                     \
    X(P, "p", SDL_SCANCODE_P)                                     \
    X(Q, "q", SDL_SCANCODE_Q)                                     \
    X(R, "r", SDL_SCANCODE_R)                                     \
    X(S, "s", SDL_SCANCODE_S)                                     \
    X(T, "t", SDL_SCANCODE_T)                                     \
    X(U, "u", SDL_SCANCODE_U)                                     \
    X(V, "v", SDL_SCANCODE_V)                                     \
    X(W, "w", SDL_SCANCODE_W)                                     \
    X(X, "x", SDL_SCANCODE_X)                                     \
    X(Y, "y", SDL_SCANCODE_Y)                                     \
    X(Z, "z", SDL_SCANCODE_Z)                                     \
    X(Digit1, "1", SDL_SCANCODE_1)                                \
    X(Digit2, "2", SDL_SCANCODE_2)                                \
    X(Digit3, "3", SDL_SCANCODE_3)                                \
    X(Digit4, "4", SDL_SCANCODE_4)                                \
    X(Digit5, "5", SDL_SCANCODE_5)                                \
    X(Digit6, "6", SDL_SCANCODE_6)                                \
    X(Digit7, "7", SDL_SCANCODE_7)                                \
    X(Digit8, "8", SDL_SCANCODE_8)                                \
    X(Digit9, "9", SDL_SCANCODE_9)                                \
    X(Digit0, "0", SDL_SCANCODE_0)                                \
    X(Enter, "enter", SDL_SCANCODE_RETURN)                        \
    X(Escape, "escape", SDL_SCANCODE_ESCAPE)                      \
    X(Backspace, "backspace", SDL_SCANCODE_BACKSPACE)             \
    X(Tab, "tab", SDL_SCANCODE_TAB)                               \
    X(Space, "space", SDL_SCANCODE_SPACE)                         \
    X(Minus, "minus", SDL_SCANCODE_MINUS)                         \
    X(Equals, "equals", SDL_SCANCODE_EQUALS)                      \
    X(LeftBracket, "leftBracket", SDL_SCANCODE_LEFTBRACKET)       \
    X(RightBracket, "rightBracket", SDL_SCANCODE_RIGHTBRACKET)    \
    X(Backslash, "backslash", SDL_SCANCODE_BACKSLASH)             \
    X(Semicolon, "semicolon", SDL_SCANCODE_SEMICOLON)             \
    X(Quote, "quote", SDL_SCANCODE_APOSTROPHE)                    \
    X(Backquote, "backquote", SDL_SCANCODE_GRAVE)                 \
    X(Comma, "comma", SDL_SCANCODE_COMMA)                         \
    X(Period, "period", SDL_SCANCODE_PERIOD)                      \
    X(Slash, "slash", SDL_SCANCODE_SLASH)                         \
    X(CapsLock, "capsLock", SDL_SCANCODE_CAPSLOCK)                \
    X(F1, "f1", SDL_SCANCODE_F1)                                  \
    X(F2, "f2", SDL_SCANCODE_F2)                                  \
    X(F3, "f3", SDL_SCANCODE_F3)                                  \
    X(F4, "f4", SDL_SCANCODE_F4)                                  \
    X(F5, "f5", SDL_SCANCODE_F5)                                  \
    X(F6, "f6", SDL_SCANCODE_F6)                                  \
    X(F7, "f7", SDL_SCANCODE_F7)                                  \
    X(F8, "f8", SDL_SCANCODE_F8)                                  \
    X(F9, "f9", SDL_SCANCODE_F9)                                  \
    X(F10, "f10", SDL_SCANCODE_F10)                               \
    X(F11, "f11", SDL_SCANCODE_F11)                               \
    X(F12, "f12", SDL_SCANCODE_F12)                               \
    X(PrintScreen, "printScreen", SDL_SCANCODE_PRINTSCREEN)       \
    X(ScrollLock, "scrollLock", SDL_SCANCODE_SCROLLLOCK)          \
    X(Pause, "pause", SDL_SCANCODE_PAUSE)                         \
    X(Insert, "insert", SDL_SCANCODE_INSERT)                      \
    X(Home, "home", SDL_SCANCODE_HOME)                            \
    X(PageUp, "pageUp", SDL_SCANCODE_PAGEUP)                      \
    X(Delete, "delete", SDL_SCANCODE_DELETE)                      \
    X(End, "end", SDL_SCANCODE_END)                               \
    X(PageDown, "pageDown", SDL_SCANCODE_PAGEDOWN)                \
    X(RightArrow, "rightArrow", SDL_SCANCODE_RIGHT)               \
    X(LeftArrow, "leftArrow", SDL_SCANCODE_LEFT)                  \
    X(DownArrow, "downArrow", SDL_SCANCODE_DOWN)                  \
    X(UpArrow, "upArrow", SDL_SCANCODE_UP)                        \
    X(NumLock, "numLock", SDL_SCANCODE_NUMLOCKCLEAR)              \
    X(NumpadDivide, "numpadDivide", SDL_SCANCODE_KP_DIVIDE)       \
    X(NumpadMultiply, "numpadMultiply", SDL_SCANCODE_KP_MULTIPLY) \
    X(NumpadMinus, "numpadMinus", SDL_SCANCODE_KP_MINUS)          \
    X(NumpadPlus, "numpadPlus", SDL_SCANCODE_KP_PLUS)             \
    X(NumpadEnter, "numpadEnter", SDL_SCANCODE_KP_ENTER)          \
    X(Numpad1, "numpad1", SDL_SCANCODE_KP_1)                      \
    X(Numpad2, "numpad2", SDL_SCANCODE_KP_2)                      \
    X(Numpad3, "numpad3", SDL_SCANCODE_KP_3)                      \
    X(Numpad4, "numpad4", SDL_SCANCODE_KP_4)                      \
    X(Numpad5, "numpad5", SDL_SCANCODE_KP_5)                      \
    X(Numpad6, "numpad6", SDL_SCANCODE_KP_6)                      \
    X(Numpad7, "numpad7", SDL_SCANCODE_KP_7)                      \
    X(Numpad8, "numpad8", SDL_SCANCODE_KP_8)                      \
    X(Numpad9, "numpad9", SDL_SCANCODE_KP_9)                      \
    X(Numpad0, "numpad0", SDL_SCANCODE_KP_0)                      \
    X(NumpadPeriod, "numpadPeriod", SDL_SCANCODE_KP_PERIOD)       \
    X(ContextMenu, "contextMenu", SDL_SCANCODE_APPLICATION)       \
    X(LeftCtrl, "leftCtrl", SDL_SCANCODE_LCTRL)                   \
    X(LeftShift, "leftShift", SDL_SCANCODE_LSHIFT)                \
    X(LeftAlt, "leftAlt", SDL_SCANCODE_LALT)                      \
    X(LeftMeta, "leftMeta", SDL_SCANCODE_LGUI)                    \
    X(RightCtrl, "rightCtrl", SDL_SCANCODE_RCTRL)                 \
    X(RightShift, "rightShift", SDL_SCANCODE_RSHIFT)              \
    X(RightAlt, "rightAlt", SDL_SCANCODE_RALT)                    \
    X(RightMeta, "rightMeta", SDL_SCANCODE_RGUI)

// Values start at 0 and have no gaps, which lets a key serve as an array index once cast to an
// integer. They are not SDL scancodes: SDL_SCANCODE_A is 4 while Key::A is 0, so convert with
// KeyFromScancode and never with a cast. No enumerator stands for "no key", and a zero-initialised
// Key is Key::A; that is why the lookups that can fail return an optional. The one-byte underlying
// type leaves room for 255 rows, since Count needs a value of its own.
enum class Key : std::uint8_t {
// Takes all three columns because the table passes three arguments per row, but uses only the
// first: the row for A turns into "A,". The comma belongs to the macro, as the rows have no
// separator between them, and it also lets Count follow the last one. The helper is undefined
// right after use so that its name does not leak into the files that include this header;
// QITIAN_KEYS stays defined.
#define QITIAN_KEY_ENUM(e, n, s) e,
    // Row order decides the values: A is 0, Z is 25, Digit1 is 26 and Digit9 is 34. The zero keys
    // come after the nines, as on the keyboard's number row, so Digit0 is 35 and Numpad0 (93)
    // follows Numpad9 (92); arithmetic from a digit to its key has to treat 0 apart. Inserting or
    // moving a row renumbers the keys after it, so a stored number would then mean another key,
    // whereas a stored control name would not.
    QITIAN_KEYS(QITIAN_KEY_ENUM)
#undef QITIAN_KEY_ENUM
        Count
};

// Count comes after the last row, so it equals the number of rows: RightMeta is 103 and this is
// 104. Count is not a key itself, and using it as an index into an array of this size reads one
// past the end. The cast is needed because a scoped enum does not convert to int implicitly.
// InputSystem's keyDownUpdate_ and keyUpUpdate_ have this many entries, so Count has to stay the
// last enumerator.
constexpr int kKeyCount = static_cast<int>(Key::Count);

// The control name of a key below `<Keyboard>/`.
std::string_view KeyName(Key key);
// Case-insensitive; nullopt for a name that is not a key.
std::optional<Key> KeyFromName(std::string_view name);
// nullopt for scancodes the keyboard layout does not carry.
std::optional<Key> KeyFromScancode(SDL_Scancode scancode);

}  // namespace platform
