#pragma once
// Base of every mini-game controller. It runs the frame all games share: on
// the first frame it resets the stage counter, learns whether the child has
// completed this game before, puts the canvas in its in-game state, starts the
// game's music and spoken instruction and hands over to the game (Start2);
// every frame it forwards to the game (Update2) until the game is finished;
// it counts stages (Next), ends the game with a win or a loss (End) and reports
// the end to the hub, which records progress and opens the finish flow over
// the game. Answer gives the standard reaction to a good or wrong answer.
//
//   class Controller : public Level {
//     void Start2() override;   // set up the board
//     void Update2() override;  // per-frame play, not called after End
//   };
//
// The game's row in the game table (assets/games.json) names its scene: a
// restart reloads it.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Field.h"
#include "platform/core/FieldRefs.h"
#include "platform/routine/Routine.h"
#include "playerdata/GameData.h"

class Level : public engine::Component {
 public:
  using Games = Profiles::GameData::Games;

  Games GameName = Games::AIRCRAFT_RACE;  // which game this controller runs; the key for progress
  int Iterations = 5;                      // index of the last stage: stages 0 .. Iterations are played
  int CurrentLevel = 0;                    // index of the current stage
  bool GameFinished = false;               // from End until Restart; Update2 is not called meanwhile
  bool Victory = false;                    // the outcome given to End
  bool FirstTime = false;                  // the current profile has never completed this game
  int score = 0;                           // per-game counter, reset at start and restart
  int congratsGap = 40;                    // spacing of congratulations, for the games that use it
  int currentGap = 0;                      // counter for congratsGap, reset at start and restart
  engine::Asset<engine::AudioClip> backgroundSound;  // the game's music; none keeps the music playing
  bool playInstructionOnEnter = true;                // narrate instructionSound on the first frame
  engine::Asset<engine::AudioClip> instructionSound;  // the spoken instruction (looked up by name per language)
  static void Fields(engine::FieldList& f);

  // The shared first frame, then Start2. Games fill in the hooks instead.
  void Start() final;
  // Update2 while the game is not finished.
  void Update() final;

  // Ends the current stage: the last one (CurrentLevel == Iterations) ends the
  // game as a win, any other moves on to the next stage and calls Next2.
  void Next();
  // Ends the game: stores the outcome, records a win, calls End2 and hands the
  // level to the hub, which opens the finish flow on top. Not guarded: a game
  // calls it once per play.
  void End(bool victory = true);
  // Resets the counters and unfinishes the game, then Restart2 (which reloads
  // the game's scene unless the game says otherwise).
  void Restart();
  // Praise for a good answer; for a wrong one the wrong-answer sound and a
  // short red flash over the whole screen.
  void Answer(bool good);

 // The game's hooks; each does nothing here but Restart2, which reloads the
 // scene of GameName's row when the level is in that scene (a level placed in
 // another scene, a test's, stays as it is).
  virtual void Start2() {}
  virtual void Update2() {}
  virtual void Next2() {}
  virtual void End2() {}
  virtual void Restart2();

 private:
  void ResetCounters();
};
