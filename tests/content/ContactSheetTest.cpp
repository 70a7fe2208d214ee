/*
 * Tests the contact sheet of an animated character from two sides: the list of cells derived from
 * its controller, and the PNG written from a character's name. The fixture registers the state
 * scripts and points the shared controller library at the animation folder before each test, since
 * loading the player depends on both. The last test covers a name that has no character.
 */
#include "content/ContactSheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "platform/animation/ControllerLibrary.h"
#include "player/HurtAnimation.h"
#include "player/PlayerStateScripts.h"

namespace {

// The player's file names its state scripts; the real ones are registered, as the game does,
// so that no stand-in takes a script's name from the other tests of this program.
void EnsureScriptNames() {
    RegisterPlayerStateScripts();
    RegisterHurtAnimation();
}

class ContactSheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureScriptNames();
        const char* env = std::getenv("QITIAN_ASSETS");
        // With the variable unset, the path is relative, so the tests must then run from the
        // folder that holds "assets".
        platform::ControllerLibrary::Shared().SetDirectory(std::string(env ? env : "assets") + "/animation");
    }
};

TEST_F(ContactSheetTest, OneLabelledCellPerStateOfEveryLayer) {
    const auto loaded = platform::ControllerLibrary::Shared().Load("player");
    ASSERT_TRUE(loaded.ok());
    const auto cells = content::ListContactSheetCells(*loaded.controller);
    std::size_t states = 0;
    for (const auto& layer : loaded.controller->layers)
        states += layer.states.size();
    ASSERT_EQ(cells.size(), states);
    std::set<std::string> labels;
    for (const auto& cell : cells) {
        // A reverse search from position 0 can match only there, so a result of 0 means the label
        // begins with the state's name.
        EXPECT_EQ(cell.label.rfind(cell.state, 0), 0u) << cell.label << " starts with the state's name";
        labels.insert(cell.label);
        if (cell.length > 0.0f) {
            // Stops here on a wrong count, because front() and back() below need a non-empty list.
            ASSERT_EQ(cell.moments.size(), 4u) << cell.state;
            EXPECT_FLOAT_EQ(cell.moments.front(), 0.0f);
            EXPECT_FLOAT_EQ(cell.moments.back(), cell.length)
                << cell.state << " ends on the clip's last pose";
        }
    }
    // The set drops duplicates, so the sizes agree only when every label is unique.
    EXPECT_EQ(labels.size(), cells.size()) << "no two cells share a label";
    EXPECT_EQ(cells.front().state, "idle");
}

TEST_F(ContactSheetTest, WritesAPngOfTheWholeSheet) {
    const std::string file = ::testing::TempDir() + "player-sheet.png";
    // Clears the output of an earlier run, which could otherwise pass for this one's; a missing
    // file is no error.
    std::filesystem::remove(file);
    std::string error;
    ASSERT_TRUE(content::RenderContactSheet("player", file, error)) << error;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in);
    // The 8-byte signature, then the first chunk's length and type (4 bytes each), put the width
    // at offset 16 and the height at 20.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_TRUE(in);
    const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(png, png + 8, header));
    // PNG stores integers high byte first: 00 00 04 B0 reads as 4 * 256 + 176 = 1200.
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_GE(be32(16), 1200) << "width";
    EXPECT_GT(be32(20), be32(16)) << "a tall sheet: one block per state";
    EXPECT_GT(std::filesystem::file_size(file), 50000u) << "figures and labels, not an empty frame";
}

TEST_F(ContactSheetTest, AnUnknownCharacterIsAClearError) {
    std::string error;
    EXPECT_FALSE(content::RenderContactSheet("nobody", ::testing::TempDir() + "nobody.png", error));
    EXPECT_NE(error.find("nobody"), std::string::npos) << error;
}

}  // namespace
