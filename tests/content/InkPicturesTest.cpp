// The battle's ink pictures: painted on the workers once per process, shared by every later battle,
// blank until painted, and never painted in a world that draws nothing.
#include "content/InkPictures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "content/BattlePanels.h"
#include "platform/core/Object.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "shell/Language.h"
#include "support/TestWorld.h"
#include "ui/BattleLoseEffect.h"
#include "ui/BattleWinFont.h"
#include "ui/PrepareToFight.h"

namespace {

using content::InkPictures;
using platform::Image;
using platform::Object;

// The seven picture images of one battle, as its scene builds them.
struct BattlePictures {
    Object* canvas = nullptr;
    std::vector<Image*> images;
};

BattlePictures BuildPictures(platform::World& world) {
    BattlePictures built;
    built.canvas = &world.CreateObject("Canvas");
    built.canvas->AddComponent<platform::Canvas>();
    world.BeginBuild();
    PrepareToFight& countdown = content::BuildCountdown(*built.canvas);
    BattleWinFont& victory = content::BuildVictoryCharacters(*built.canvas, "广智");
    BattleLoseEffect& defeat = content::BuildDefeatEffect(*built.canvas);
    world.EndBuild();
    built.images = {countdown.three.Get(),     countdown.two.Get(), countdown.one.Get(),
                    countdown.fight.Get(),     victory.de.Get(),    victory.sheng.Get(),
                    defeat.gameOverImage.Get()};
    return built;
}

class InkPicturesTest : public platform::testing::WorldTest {
  protected:
    void OpenRenderer() {
        platform::RenderOptions options;
        options.width = 640;
        options.height = 360;
        std::string error;
        auto system = platform::RenderSystem::Create(world, options, error);
        ASSERT_NE(system, nullptr) << error;
        world.AddSystem(std::move(system));
    }
};

TEST_F(InkPicturesTest, AWorldWithoutARendererPaintsNoneAndLeavesThePicturesBlank) {
    const int startedBefore = InkPictures::Shared().startedCount();
    BattlePictures battle = BuildPictures(world);
    Step();
    for (Image* image : battle.images)
        image->SetEnabled(true);  // shown, as the countdown and the end would show them
    Step(20);
    EXPECT_EQ(InkPictures::Shared().startedCount(), startedBefore) << "nothing painted without a renderer";
    for (Image* image : battle.images) {
        EXPECT_EQ(image->sprite, nullptr);
        EXPECT_EQ(image->color.a, 0.0f) << "a blank picture draws nothing, not a white square";
    }
}

TEST_F(InkPicturesTest, PaintedOncePerProcessAndSharedByTheNextBattle) {
    OpenRenderer();
    BattlePictures first = BuildPictures(world);
    EXPECT_EQ(InkPictures::Shared().startedCount(), content::kInkPictureCount)
        << "the battle's build starts them all";
    // Shown off-screen (after the first frame, which hides them), every picture is there by the
    // frame that draws it.
    Step();
    for (Image* image : first.images)
        image->SetEnabled(true);
    Step();
    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    for (Image* image : first.images) {
        ASSERT_NE(image->sprite, nullptr);
        ASSERT_NE(image->sprite->texture, nullptr);
        EXPECT_EQ(image->sprite->texture->width(), InkPictures::kSize);
        EXPECT_EQ(image->color.a, 1.0f);
        sprites.push_back(image->sprite);
    }
    // The other language's words follow on the workers, each painted once.
    for (int i = 0; i < content::kInkPictureCount; ++i)
        ASSERT_NE(
            InkPictures::Shared().Take(static_cast<content::InkPicture>(i), std::chrono::microseconds(-1)),
            nullptr);
    EXPECT_EQ(InkPictures::Shared().paintedCount(), content::kInkPictureCount);
    // Seven different pictures, not one copied seven times.
    for (std::size_t i = 0; i < sprites.size(); ++i)
        for (std::size_t j = i + 1; j < sprites.size(); ++j)
            EXPECT_NE(sprites[i]->texture, sprites[j]->texture);

    // The next battle (a restart, or a new one from the menu) paints nothing: its images have the
    // same pictures from their first frame on.
    first.canvas->Destroy();
    Step();
    BattlePictures second = BuildPictures(world);
    for (std::size_t i = 0; i < second.images.size(); ++i) {
        EXPECT_EQ(second.images[i]->sprite, sprites[i]) << "picture " << i;
        EXPECT_EQ(second.images[i]->color.a, 1.0f);
    }
    Step(5);
    EXPECT_EQ(InkPictures::Shared().startedCount(), content::kInkPictureCount);
    EXPECT_EQ(InkPictures::Shared().paintedCount(), content::kInkPictureCount);
}

// Read in English, the battle shows FIGHT, VICTORY and DEFEAT in their brushes: the victory is one
// word over both places, and each word is painted from ink, not left blank.
TEST_F(InkPicturesTest, AnEnglishBattleShowsItsOwnWords) {
    OpenRenderer();
    OverrideLanguage(Language::English);
    Object& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>();
    world.BeginBuild();
    PrepareToFight& countdown = content::BuildCountdown(canvas);
    BattleWinFont& victory = content::BuildVictoryCharacters(canvas, "Guangzhi");
    BattleLoseEffect& defeat = content::BuildDefeatEffect(canvas);
    world.EndBuild();
    OverrideLanguage(std::nullopt);
    EXPECT_EQ(victory.sheng.Get(), nullptr) << "one word, one picture";
    const struct {
        Image* image;
        content::InkPicture picture;
    } words[] = {{countdown.fight.Get(), content::InkPicture::FightWord},
                 {victory.de.Get(), content::InkPicture::VictoryWord},
                 {defeat.gameOverImage.Get(), content::InkPicture::DefeatWord}};
    for (const auto& w : words) {
        ASSERT_NE(w.image, nullptr);
        const auto sprite = InkPictures::Shared().Take(w.picture, std::chrono::microseconds(-1));
        ASSERT_NE(sprite, nullptr);
        Step();
        EXPECT_EQ(w.image->sprite, sprite) << static_cast<int>(w.picture);
        // Inked: some texels opaque, and the word stays inside the square (its edges clear).
        const platform::Texture& t = *sprite->texture;
        int inked = 0, edge = 0;
        for (int y = 0; y < t.height(); ++y) {
            for (int x = 0; x < t.width(); ++x) {
                const bool opaque = t.GetPixel(x, y).a > 0.5f;
                inked += opaque ? 1 : 0;
                if (x < 2 || x >= t.width() - 2) edge += opaque ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 2000) << static_cast<int>(w.picture);
        EXPECT_EQ(edge, 0) << "the word fits its square: " << static_cast<int>(w.picture);
    }
}

TEST_F(InkPicturesTest, APictureNotShownIsPutInPlaceOnceItsPaintingIsThere) {
    OpenRenderer();
    BattlePictures battle = BuildPictures(world);
    Image& defeat = *battle.images.back();
    ASSERT_FALSE(defeat.enabled());
    // Never shown, it stays blank while it is painted and waits for nobody; its slot puts it in
    // place on the first frame after the painting is done.
    EXPECT_EQ(defeat.color.a, defeat.sprite != nullptr ? 1.0f : 0.0f);
    ASSERT_NE(InkPictures::Shared().Take(content::InkPicture::Bai, std::chrono::microseconds(-1)), nullptr);
    Step();
    ASSERT_NE(defeat.sprite, nullptr);
    EXPECT_EQ(defeat.color.a, 1.0f);
    // The 败 is vermilion ink on no paper: its middle holds red strokes, its corners nothing.
    const platform::Texture& bai = *defeat.sprite->texture;
    int red = 0;
    for (int y = 0; y < bai.height(); y += 4)
        for (int x = 0; x < bai.width(); x += 4) {
            const platform::Color p = bai.GetPixel(x, y);
            red += p.a > 0.5f && p.r > 0.5f && p.g < 0.4f ? 1 : 0;
        }
    EXPECT_GT(red, 200);
    EXPECT_EQ(bai.GetPixel(2, 2).a, 0.0f);
}

}  // namespace
