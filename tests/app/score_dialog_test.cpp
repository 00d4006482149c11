// Giving up a game: the quit dialog, the score dialog, the table and the online report, through
// the real game window on a virtual clock.
#include <gtest/gtest.h>

#include "app/online/score_report.h"
#include "codec/text_codec.h"
#include "game_fixture.h"
#include "platform/http_client.h"
#include "support/score_server.h"

namespace nk {
namespace {

using vk::Down, vk::Up, vk::Return, vk::Escape, vk::Back;

// kBob is both the name typed into the dialog and the name expected back in the table and in the
// sent report.
constexpr const char* kBob = "\xC1\xEE\xE1";  // "Боб": the name edit takes only the game's letters

// A game in play on a level without the quick help; Escape in play opens the quit dialog.
struct InPlay : test::LevelGame {
  // offersSending is true exactly when a server address is given, and it decides whether giveUp
  // answers a sending question.
  explicit InPlay(int level = 4, const std::string& server = "")
      : LevelGame(level, server), offersSending(!server.empty()) {
    // Return ends the intro and 830 frames carry the transition into Play; level 4 has no quick
    // help in between.
    tap(Return);
    frames(830);
  }
  void openQuitDialog() {
    // Timer1 is switched off first, so a later return to Play with Timer1 running shows that the
    // dialog turned it back on.
    probe().Timer1.SetEnabled(false);
    form->EnterState(ScreenState::QuitDialog);
  }
  // Gives up, types the name and answers the sending question, which only a game with a score
  // server asks.
  void giveUp(const std::string& name, bool send) {
    openQuitDialog();
    // The quit dialog opens on No (index 1), so Up moves to Yes and Return confirms, which leads
    // to the score dialog.
    keys({Up, Return});
    type(name);
    keys({Return});
    // After the name the second button is selected: Up then Return picks the first one and sends,
    // Return alone answers no.
    if (offersSending)
      keys(send ? std::initializer_list<int>{Up, Return} : std::initializer_list<int>{Return});
  }
  const bool offersSending;
  // Linear search of NkSprite1 by name, used to see which dialog graphics are on screen.
  bool hasSprite(const std::string& name) const {
    for (int i = 0; i < view().NkSprite1.Count(); ++i) {
      if (view().NkSprite1.Items(i)->Name == name) return true;
    }
    return false;
  }
};

TEST(QuitDialog, NoAndEscapeGoBackToPlayWithTheClockRunning) {
  // No is selected first, so Return answers No and Escape cancels; both must leave no dialog
  // sprite, key cursor or GUI list behind.
  for (int key : {Return, Escape}) {
    InPlay g;
    ASSERT_EQ(g.state(), ScreenState::Play);
    g.openQuitDialog();
    EXPECT_EQ(g.view().GameState.MenuIndex, 1);  // No first
    EXPECT_TRUE(g.hasSprite("menuexitgame"));
    g.keys({key});
    EXPECT_EQ(g.state(), ScreenState::Play);
    EXPECT_TRUE(g.view().Timer1.Enabled());
    EXPECT_FALSE(g.hasSprite("menuexitgame"));
    EXPECT_FALSE(g.hasSprite("keycurs"));
    EXPECT_TRUE(g.view().NkGUI1.Lists().empty());
  }
}

TEST(Pause, PFOneOrEscapeEndTheDimmedPause) {
  // Entering Pause dims the screen to red 160 within ten frames; each of P, F1 and Escape restores
  // 255 and restarts Timer1.
  for (int key : {int{'P'}, vk::F1, Escape}) {
    InPlay g;
    g.probe().Timer1.SetEnabled(false);
    g.form->EnterState(ScreenState::Pause);
    g.frames(10);
    EXPECT_EQ(g.view().NkScreen1.Red(), 160);
    EXPECT_TRUE(g.hasSprite("pause"));
    g.keys({key});
    EXPECT_EQ(g.state(), ScreenState::Play);
    EXPECT_EQ(g.view().NkScreen1.Red(), 255);
    EXPECT_TRUE(g.view().Timer1.Enabled());
    EXPECT_FALSE(g.hasSprite("pause"));
  }
}

TEST(ScoreDialog, TheNameIsTypedFirstAndCannotBeEmpty) {
  // The address points to a free loopback port, so the game offers sending, though nothing in this
  // test connects to it.
  InPlay g(4, "http://127.0.0.1:" + std::to_string(test::unusedLoopbackPort()));
  const int64_t presented = g.host.device().presentedFrames();
  g.openQuitDialog();
  g.keys({Up, Return});
  ASSERT_EQ(g.state(), ScreenState::ScoreDialog);
  // Opening the score dialog takes at least 300 presented frames of the virtual clock.
  EXPECT_GE(g.host.device().presentedFrames() - presented, 300);
  EXPECT_FALSE(g.view().Timer1.Enabled());
  EXPECT_FALSE(g.view().Menu.MenuButtons[0]->Visible);
  EXPECT_TRUE(g.view().Menu.ActiveEdit->Focused());
  // With no text, Return leaves the edit open.
  g.keys({Return});  // an empty name is not taken
  EXPECT_TRUE(g.view().Menu.ActiveEdit->Visible);
  g.type("\xC2\xEE\xF0 \xC2\xE0\xF1\xFF!!!!");  // "Вор Вася!!!!": 12 characters
  // The edit keeps ten characters, so the last two of the twelve are dropped.
  g.frames(1);
  EXPECT_EQ(g.view().Menu.ActiveEdit->Text, "\xC2\xEE\xF0 \xC2\xE0\xF1\xFF!!");
  // Three Backspaces take off the two '!' and the last letter, leaving seven characters, which
  // Return stores as HiscoreName.
  g.keys({Back, Back, Back});
  g.keys({Return});
  EXPECT_EQ(g.view().GameState.HiscoreName, "\xC2\xEE\xF0 \xC2\xE0\xF1");
  EXPECT_FALSE(g.view().Menu.ActiveEdit->Visible);
  EXPECT_TRUE(g.view().Menu.MenuButtons[0]->Visible && g.view().Menu.MenuButtons[1]->Visible);
  EXPECT_TRUE(g.view().Menu.KeyCursor->Visible);
  const size_t sounds = g.view().Sounds.played().size();
  // Starting on the second button, Down, Down wraps round the two buttons back to it and Up lands
  // on index 0, all without a sound.
  g.keys({Down, Down, Up});  // no sound, and round the two buttons
  EXPECT_EQ(g.view().GameState.MenuIndex, 0);
  EXPECT_EQ(g.view().Sounds.played().size(), sounds);
  EXPECT_TRUE(g.view().Menu.MenuButtons[0]->Selected);
}

TEST(ScoreDialog, ANameTypedOnALatinLayoutComesOutInRussianLetters) {
  InPlay g;
  // Typed on a Latin layout, each letter key comes out as the Russian letter that shares the key.
  g.giveUp("ghbdtn", false);
  EXPECT_EQ(g.view().GameState.HiscoreName, "\xEF\xF0\xE8\xE2\xE5\xF2");  // "привет"
}

// Each case sets how the score server behaves and which answer is given, then checks the rank, the
// screen, the requests and the messages.
TEST(ScoreDialog, EitherAnswerRanksTheScoreAndYesReportsIt) {
  enum class Server { None, Answering, Unreachable, Stalling };
  const struct {
    const char* name;
    Server server;
    bool send;
    int32_t score;
    ScreenState state;
    size_t requests;
    bool cannotConnect;
  } cases[] = {
      {"Yes, server answers", Server::Answering, true, 8100, ScreenState::HiScores, 2, false},
      {"Yes, server unreachable", Server::Unreachable, true, 8100, ScreenState::HiScores, 1, true},
      {"no server: ranked without asking", Server::None, true, 8100, ScreenState::HiScores, 0, false},
      {"Yes, server accepts and never answers", Server::Stalling, true, 8100, ScreenState::HiScores, 1, true},
      {"No", Server::Answering, false, 8100, ScreenState::HiScores, 0, false},
      {"Yes, too low for the table", Server::Answering, true, 50, ScreenState::MainMenu, 2, false},
  };
  for (const auto& c : cases) {
    // The fake server answers "OK|a|b|c|77|" to every request or, in Stall mode, accepts the
    // connection and never replies.
    test::ScoreServer server("OK|a|b|c|77|", c.server == Server::Stalling ? test::ScoreServer::Mode::Stall
                                                                          : test::ScoreServer::Mode::Answer);
    // Answering and Stalling use the fake server, Unreachable a free loopback port, and None an
    // empty address, which hides the sending question so send is never used.
    const std::string address = c.server == Server::Answering || c.server == Server::Stalling ? server.url()
                                : c.server == Server::Unreachable
                                    ? "http://127.0.0.1:" + std::to_string(test::unusedLoopbackPort())
                                    : "";
    InPlay g(4, address);
    // The game's client gives up after 10 s; one second is as good a proof and keeps the test short.
    if (c.server == Server::Stalling) g.host.setHttpClient(makeHttpClient(std::chrono::seconds(1)));
    // 8100 ties a score already in the table and is ranked; 50 is too low and leads back to the
    // main menu.
    g.probe().GameState.Score = c.score;
    g.giveUp(kBob, c.send);
    const AppState& s = g.view().GameState;
    EXPECT_EQ(g.state(), c.state) << c.name;
    // NewHiScore is set exactly when the table is shown; otherwise row 2 keeps its "Anonymous"
    // entry.
    EXPECT_EQ(s.NewHiScore, c.state == ScreenState::HiScores) << c.name;
    EXPECT_EQ(s.HiScores[2].Name, c.state == ScreenState::HiScores ? kBob : "Anonymous") << c.name;
    // Ranked, the 8100 it tied with moves down a row and pushes the rest down too.
    EXPECT_EQ(s.HiScores[3].Score, c.state == ScreenState::HiScores ? "8100" : "7100") << c.name;
    // An answered send makes two requests, the version query and then the report; an unreachable
    // or stalled one stops after the first and posts kCannotConnect; None and No make none.
    EXPECT_EQ(g.host.journal().requests.size(), c.requests) << c.name;
    EXPECT_EQ(g.host.journal().messages,
              c.cannotConnect ? std::vector<std::string>{kCannotConnect} : std::vector<std::string>{})
        << c.name;
    // The menu timer runs the screen that follows; the house is gone.
    EXPECT_TRUE(g.view().NkTimer1.Enabled()) << c.name;
    EXPECT_FALSE(g.view().GameTimer.Enabled()) << c.name;
    EXPECT_EQ(g.view().Play.player, nullptr) << c.name;
    // The table screen holds two sprites, the main menu one.
    EXPECT_EQ(g.view().NkSprite1.Count(), c.state == ScreenState::HiScores ? 2 : 1) << c.name;
    // Five more frames must not move off the screen reached.
    g.frames(5);
    EXPECT_EQ(g.state(), c.state) << c.name;
  }
}

TEST(ScoreDialog, TheReportDecodesToExactlyWhatWasSent) {
  test::ScoreServer server("OK|a|b|c|77|");
  InPlay g(4, server.url());
  g.probe().GameState.Score = 1200;
  // PlayerName goes out in the add= field, apart from the typed name.
  g.probe().GameState.PlayerName = "\xC2\xEE\xF0";
  g.giveUp(kBob, true);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].target, kVersionQuery);
  const std::string prefix(kReportQuery);
  ASSERT_TRUE(requests[1].target.starts_with(prefix));
  // Worked length: 12 + 3 name bytes + 11 + 6 + 5 + 5 + 3 add bytes + 3 = 48, so z= carries two
  // zeros to reach 50, a multiple of five; p=77 is the version reply's fifth field.
  EXPECT_EQ(decodeConfigLine(requests[1].target.substr(prefix.size())),
            "type=0|name=" + std::string(kBob) + "|score=1200|key=X|p=77|add=\xC2\xEE\xF0|z=00");
}

TEST(ScoreDialog, ACookieTheVersionReplySetsComesBackWithTheReport) {
  // The fake server sets the cookie visit=41 on its replies; the version query goes out without
  // one and the report must carry it back.
  test::ScoreServer server("OK|a|b|c|77|", test::ScoreServer::Mode::Answer, "visit=41");
  InPlay g(4, server.url());
  g.giveUp(kBob, true);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_FALSE(requests[0].headers.contains("cookie"));
  // count is checked first, so a missing header gives an empty string and a plain failure instead
  // of an exception from at().
  EXPECT_EQ(requests[1].headers.count("cookie") == 1 ? requests[1].headers.at("cookie") : "", "visit=41");
}

TEST(ScoreDialog, AGameLostOnTheLastLevelStillTakesItsHouseDown) {
  // Level 6 is the last level; giving up there still clears the player and leaves the menu with
  // one sprite.
  InPlay g(6);
  ASSERT_EQ(g.state(), ScreenState::Play);
  g.giveUp(kBob, false);
  EXPECT_EQ(g.state(), ScreenState::MainMenu);
  EXPECT_EQ(g.view().Play.player, nullptr);
  EXPECT_EQ(g.view().NkSprite1.Count(), 1);
}

TEST(ScoreDialog, TheNextGamesDialogWaitsForItsOwnName) {
  InPlay g;
  g.giveUp(kBob, false);
  ASSERT_EQ(g.state(), ScreenState::MainMenu);
  g.probe().GameState.MenuIndex = 0;
  // Level is reset to 4 because the fixture wrote only that house.
  g.probe().GameState.Level = 4;  // the house the fixture built
  g.keys({Return});               // Start
  // Return picks Start, the tap ends the intro, and 830 frames reach Play.
  g.tap(Return);
  g.frames(830);
  ASSERT_EQ(g.state(), ScreenState::Play);
  g.openQuitDialog();
  g.keys({Up, Return});
  // Five frames later the dialog is still waiting with GameTimer running, so the earlier game's
  // name is only offered, not taken without Return.
  g.frames(5);
  EXPECT_EQ(g.state(), ScreenState::ScoreDialog);
  EXPECT_TRUE(g.view().GameTimer.Enabled());
  EXPECT_EQ(g.view().Menu.ActiveEdit->Text, kBob);  // offered again
}

}  // namespace
}  // namespace nk
