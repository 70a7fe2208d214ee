/*
 * Hands the focus to the new-game button on each enable and passes exit on to the world as a quit
 * request.
 */
#include "ui/Menu.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"

void Menu::OnEnable() {
    platform::EventSystem* events = platform::EventSystem::current();
    if (events != nullptr && newGameButton.Get() != nullptr)
        events->SetSelectedGameObject(newGameButton.Get());
}

void Menu::ExitGame() {
    platform::Log::Info("Quit!");
    platform::World::Current().RequestQuit();
}
