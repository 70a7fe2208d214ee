#include "content/menu/MenuScene.h"

#include <array>
#include <string>

#include "audio/MasterAudioManager.h"
#include "content/BattleScene.h"
#include "content/Battles.h"
#include "content/Content.h"
#include "content/GauntletFight.h"
#include "content/GuideScene.h"
#include "content/MainScene.h"
#include "content/PanelCancel.h"
#include "content/TrainingScene.h"
#include "content/menu/BossPortrait.h"
#include "content/menu/GauntletPanel.h"
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuSounds.h"
#include "content/menu/SettingsPanel.h"
#include "content/sound/SoundKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/render/CameraRig.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "player/TimeManager.h"
#include "shell/Channels.h"
#include "shell/CombatRecord.h"
#include "shell/EventChannels.h"
#include "shell/GameSceneEvent.h"
#include "shell/GauntletRun.h"
#include "shell/MasterUIManager.h"
#include "shell/Teleport.h"
#include "ui/HoverShowRecord.h"
#include "ui/LongPressToBegin.h"
#include "ui/Menu.h"
#include "ui/MenuManager.h"
#include "ui/SettingTabs.h"

namespace content {
namespace {

using platform::Object;

void BuildMenu() {
    platform::World& world = platform::World::Current();
    platform::Log::Info("{}", kMenuShownLine);
    EnsureTitleSplash();           // a run that started on a battle has had no title yet
    GauntletRun::Get().Abandon();  // a run never goes on through the menu
    Object& camera = world.CreateObject("MenuCamera");
    camera.AddComponent<platform::CameraRig>().orthographicSize = kMenuCameraSize;

    Object& root = world.CreateObject("MenuCanvas");
    root.AddComponent<platform::Canvas>();
    TitleMenu title = BuildTitleMenu(root);
    BossList bosses = BuildBossList(root);
    DifficultyPanel difficulty = BuildDifficultyPanel(root);
    GauntletPanel gauntlet = BuildGauntletPanel(root);
    SettingsPanel settings = BuildSettingsPanel(root);
    Object& maskObject = root.CreateChild("blackMask");
    maskObject.AddComponent<platform::RectTransform>().StretchToParent();
    auto& mask = maskObject.AddComponent<platform::Image>();
    mask.color = platform::Color::Clear();
    mask.raycastTarget = false;

    Object& manager = world.CreateObject("MenuManager");
    auto& record = platform::Assets::Get<CombatRecord>("CombatRecord");
    // The records need a time manager while the menu is shown; this one times nothing.
    manager.AddComponent<TimeManager>().combatRecord = &record;
    auto& teleport = manager.AddComponent<Teleport>();
    teleport.sceneLoadEvent = &channels::loadRequest.Get();
    teleport.menuScene = &MenuSceneDescriptor();
    teleport.trainScene = &TrainingSceneDescriptor();
    teleport.guideScene = &GuideSceneDescriptor();
    teleport.mainScene = &MainSceneDescriptor();
    PointAtBattleScenes(teleport);
    // The settings panel asks the mixer for the level in use when it opens; the UI sounds play on
    // the persistent manager's line, so this one does not listen to them.
    auto& menuAudio = manager.AddComponent<MasterAudioManager>();
    menuAudio.syncVolumeEvent = &channels::syncVolume.Get();
    menuAudio.settingEvent = &channels::settingsOpened.Get();
    menuAudio.volumeEvent = &channels::volume.Get();

    auto& menu = title.panel->AddComponent<Menu>();
    menu.newGameButton = &title.start->object();

    auto& menuManager = manager.AddComponent<MenuManager>();
    menuManager.xingzhe_longPressToBegin = difficulty.buttons[0];
    menuManager.rusheng_longPressToBegin = difficulty.buttons[1];
    menuManager.qitian_longPressToBegin = difficulty.buttons[2];
    menuManager.chooseDiffculty = difficulty.panel;
    menuManager.repeatBattle = bosses.panel;
    menuManager.daSheng_BossRecord = difficulty.records[0];
    menuManager.hXF_BossRecord = difficulty.records[1];
    menuManager.guangZhi_BossRecord = difficulty.records[2];

    // Pictures: in the boss list over each card, in the difficulty panel at the left.
    std::vector<Object*> listPictures;
    for (const BossCard& card : bosses.cards) {
        const platform::Vec2 at =
            card.button->object().GetComponent<platform::RectTransform>()->anchoredPosition;
        const std::string name = "listPicture" + std::to_string(card.battle->index);
        // As wide as its card (a picture is 0.8 as wide as it is tall): nothing behind shows past it.
        if (Object* p = BuildBossPortrait(*card.battle, {at.x, at.y - 70.0f}, 450.0f, name.c_str()))
            listPictures.push_back(p);
        Object* picture = BuildBossPortrait(*card.battle, {-520.0f, -20.0f}, 620.0f, "picture");
        platform::Ref<Object>* slot =
            card.battle->boss == Boss::DaShengCanQu   ? &menuManager.daShengCanQu_picture
            : card.battle->boss == Boss::TigerPioneer ? &menuManager.tigerPioneer_picture
                                                      : &menuManager.guangZhi_picture;
        *slot = picture;
        const int index = card.battle->index;
        const std::array<LongPressToBegin*, 3> holds{difficulty.buttons[0], difficulty.buttons[1],
                                                     difficulty.buttons[2]};
        card.button->onClick.AddListener(&menuManager, [&menuManager, &record, index, holds] {
            record.Set_Bossname(index);
            menuManager.SetBoss(index);
            // The focused difficulty showed its details as the panel opened, before this boss's
            // best-time block was shown: once more, so that the block answers it.
            const platform::EventSystem* events = platform::EventSystem::current();
            for (LongPressToBegin* hold : holds) {
                if (events != nullptr && events->currentSelectedGameObject() == &hold->object())
                    hold->ShowButtonDetail();
            }
        });
    }
    // The pointed difficulty's record button shows its best time; the other two put theirs away.
    const std::array<HoverShowRecord*, 3> shows{difficulty.recordButtons[0], difficulty.recordButtons[1],
                                                difficulty.recordButtons[2]};
    for (int i = 0; i < 3; ++i) {
        difficulty.buttons[i]->hoverShowBossRecord.AddListener(&menuManager, [shows, i](int) {
            for (int j = 0; j < 3; ++j) {
                if (j == i) {
                    shows[j]->ActivateContent();
                } else {
                    shows[j]->DeactivateXontent();
                }
            }
        });
    }
    for (LongPressToBegin* button : difficulty.buttons) {
        button->hoverShowBossRecord.AddListener(&menuManager, &MenuManager::Show_Best_Record_by_menuManager);
        button->LongPressCompleted.AddListener(&teleport, &Teleport::GoToBossScene);
    }

    // The screens: title → boss list → difficulty, and back one step at a time.
    Object* titlePanel = title.panel;
    Object* listPanel = bosses.panel;
    const auto showList = [titlePanel, listPanel, listPictures](bool shown) {
        titlePanel->SetActive(!shown);
        listPanel->SetActive(shown);
        for (Object* p : listPictures)
            p->SetActive(shown);
    };
    title.start->onClick.AddListener(&menu, [showList] { showList(true); });
    bosses.back->onClick.AddListener(&menu, [showList] { showList(false); });
    bosses.cancel->onCancel.AddListener(&menu, [showList] { showList(false); });
    for (const BossCard& card : bosses.cards) {
        card.button->onClick.AddListener(&menu, [listPictures] {
            for (Object* p : listPictures)
                p->SetActive(false);
        });
    }
    const auto backToList = [&menuManager, listPictures] {
        menuManager.BackToChooseBoss();
        for (Object* p : listPictures)
            p->SetActive(true);
    };
    difficulty.back->onClick.AddListener(&menuManager, backToList);
    difficulty.cancel->onCancel.AddListener(&menuManager, backToList);
    // 连战: its own screen from the list's last card, and back; a completed hold starts the run.
    Object* gauntletPanel = gauntlet.panel;
    const auto showGauntlet = [listPanel, listPictures, gauntletPanel](bool shown) {
        listPanel->SetActive(!shown);
        for (Object* p : listPictures)
            p->SetActive(!shown);
        gauntletPanel->SetActive(shown);
    };
    bosses.gauntlet->onClick.AddListener(&menu, [showGauntlet] { showGauntlet(true); });
    gauntlet.back->onClick.AddListener(&menu, [showGauntlet] { showGauntlet(false); });
    gauntlet.cancel->onCancel.AddListener(&menu, [showGauntlet] { showGauntlet(false); });
    for (int i = 0; i < 3; ++i) {
        const auto level = static_cast<Difficulty>(i);
        gauntlet.buttons[i]->LongPressCompleted.AddListener(&menu, [level](int) { BeginGauntlet(level); });
    }
    title.quit->onClick.AddListener(&menu, &Menu::ExitGame);
    // 教程 fades into the lesson; 切磋 cuts straight to the courtyard.
    title.tutorial->onClick.AddListener(&teleport, &Teleport::GoToGuide);
    title.spar->onClick.AddListener(&teleport, &Teleport::GoToMainScene);
    title.train->onClick.AddListener(&teleport, [&teleport] {
        sound::FadeOutMusic(0.5f);
        teleport.GoToTrain();
    });

    // Settings behind the black mask.
    auto& master = manager.AddComponent<MasterUIManager>();
    master.settingPanel = settings.panel;
    master.volumeSlider = settings.masterVolume;
    master.defaultSettingsButton = settings.firstTab;
    master.blackMask = &mask;
    master.syncVolumeEvent = &channels::syncVolume.Get();
    title.settings->onClick.AddListener(&master, [&master] {
        channels::settingsOpened.Get().RaisedEvent();
        master.OpenSetting();
    });
    settings.close->onClick.AddListener(&master, &MasterUIManager::CloseSetting);
    settings.cancel->onCancel.AddListener(&master, &MasterUIManager::CloseSetting);

    // The UI sounds: a choose tick under the pointer and a click on every button of the menu's
    // screens and the settings panel, the hold sound on the difficulty buttons.
    platform::AudioSource& uiLine = AddMenuSoundLine(manager);
    for (platform::Button* b :
         {title.start, title.tutorial, title.spar, title.train, title.settings, title.quit, bosses.back,
          difficulty.back, settings.close, settings.clearRecords, settings.resetAll, settings.confirmYes,
          settings.confirmNo})
        AddButtonSounds(*b, uiLine);
    for (const BossCard& card : bosses.cards)
        AddButtonSounds(*card.button, uiLine);
    for (platform::Button* b : {bosses.gauntlet, gauntlet.order, gauntlet.back})
        AddButtonSounds(*b, uiLine);
    for (SettingLabel* tab : settings.tabs) {
        if (auto* b = tab->GetComponent<platform::Button>()) AddButtonSounds(*b, uiLine);
    }
    std::vector<LongPressToBegin*> holds(std::begin(difficulty.buttons), std::end(difficulty.buttons));
    holds.insert(holds.end(), std::begin(gauntlet.buttons), std::end(gauntlet.buttons));
    for (LongPressToBegin* button : holds) {
        if (auto* s = button->GetComponent<platform::Selectable>()) AddButtonSounds(*s, uiLine);
        AddHoldSound(*button);
        // A battle is on its way: the menu's theme fades as the screen goes dark.
        button->LongPressCompleted.AddListener(&menuManager, [](int) { sound::FadeOutMusic(0.5f); });
    }
    // The menu's calm theme, on the persistent music line.
    if (sound::SetMusicTheme(sound::MenuMusic())) channels::BGM.Get().RaisedEvent(nullptr);
}

}  // namespace

GameSceneEvent& MenuSceneDescriptor() {
    auto& descriptor = platform::Assets::Get<GameSceneEvent>(std::string("scene:") + kMenuScene);
    descriptor.sceneType = SceneType::Menu;
    descriptor.sceneReference = kMenuScene;
    return descriptor;
}

void RegisterMenuScene() {
    platform::SceneRegistry::Register(kMenuScene, [](platform::Scene&) { BuildMenu(); });
}

}  // namespace content
