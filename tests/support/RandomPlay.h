#pragma once
// Scripts of a small child let loose on the screen for scripted headless
// runs: taps, drags and scribbles at random pixels, idle stretches and the
// back key. The same seed gives the same script.
#include <random>
#include <sstream>
#include <string>

namespace testing_support {

// A minute of random play on a 640 x 360 screen: presses with scribbles,
// short and long idle stretches, and (with `back`) the back key near the end.
inline std::string RandomPlay(unsigned seed, bool back) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> x(0, 639), y(0, 359), kind(0, 9), frames(1, 20);
  std::ostringstream s;
  s << "wait 1 seconds\n";
  for (int i = 0; i < 260; ++i) {
    int k = kind(rng);
    if (k < 5) {
      s << "press " << x(rng) << " " << y(rng) << "\n";
      for (int d = frames(rng) / 3; d > 0; --d) s << "drag " << x(rng) << " " << y(rng) << "\n";
      s << "release " << x(rng) << " " << y(rng) << "\n";
    } else if (k < 9) {
      s << "wait " << frames(rng) << " frames\n";
    } else {
      s << "wait 2 seconds\n";
    }
    if (back && i == 240) s << "back\nwait 1 seconds\n";
  }
  s << "wait 2 seconds\ndump {dir}/end.json\nquit\n";
  return s.str();
}

// 160 random touches on a 1280 x 720 screen after `firstWait`: presses held
// 1 to `holdFrames` frames, drags, idle stretches and the back key.
inline std::string RandomTouches(unsigned seed, const std::string& firstWait, int holdFrames) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> x(0, 1279), y(0, 719), kind(0, 9), ms(1, holdFrames);
  std::ostringstream s;
  s << firstWait;
  for (int i = 0; i < 160; ++i) {
    int k = kind(rng);
    if (k < 5) s << "press " << x(rng) << " " << y(rng) << "\nwait " << ms(rng) << " frames\nrelease " << x(rng) << " " << y(rng) << "\n";
    else if (k < 8) s << "press " << x(rng) << " " << y(rng) << "\ndrag " << x(rng) << " " << y(rng) << "\nwait 3 frames\nrelease " << x(rng) << " " << y(rng) << "\n";
    else if (k == 8) s << "wait 2 seconds\n";
    else s << "back\nwait 10 frames\n";
  }
  s << "wait 3 seconds\ndump {dir}/end.json\nquit\n";
  return s.str();
}

// 400 random taps, press-drag-releases and idle stretches on a 640 x 360
// screen, 6 frames apart, with the back key now and then near the end.
inline std::string RandomHammering(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> x(0, 639), y(0, 359), kind(0, 19);
  std::string s;
  for (int i = 0; i < 400; ++i) {
    const int k = kind(rng);
    if (k < 12) s += "tap " + std::to_string(x(rng)) + " " + std::to_string(y(rng)) + "\n";
    else if (k < 17) s += "press " + std::to_string(x(rng)) + " " + std::to_string(y(rng)) + "\ndrag " +
                          std::to_string(x(rng)) + " " + std::to_string(y(rng)) + "\nrelease " +
                          std::to_string(x(rng)) + " " + std::to_string(y(rng)) + "\n";
    else if (k < 19) s += "wait 1.5 seconds\n";
    else if (i > 300) s += "back\n";
    s += "wait 6 frames\n";
  }
  s += "dump {dir}/end.json\nquit\n";
  return s;
}

// Taps, drags and idle stretches at random pixels of a 320 x 240 screen below
// the top bar (whose back button leaves the game), and the back key at the end
// (earlier presses of it leave the game for the menus, which are tested on their own).
inline std::string MonkeyScript(unsigned seed, int actions) {
  std::mt19937 rng(seed);
  auto px = [&](int n) { return std::to_string(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
  // below the top bar, whose back button leaves the game
  auto py = [&]() { return std::to_string(std::uniform_int_distribution<int>(48, 239)(rng)); };
  std::string s = "wait 10 frames\ntap 160 120\n";
  for (int i = 0; i < actions; ++i) {
    int kind = std::uniform_int_distribution<int>(0, 99)(rng);
    if (kind < 40) {
      s += "tap " + px(320) + " " + py() + "\n";
    } else if (kind < 75) {
      s += "press " + px(320) + " " + py() + "\n";
      int steps = std::uniform_int_distribution<int>(1, 6)(rng);
      for (int k = 0; k < steps; ++k) s += "drag " + px(320) + " " + py() + "\n";
      s += "release " + px(320) + " " + py() + "\n";
    } else {
      s += "wait " + std::to_string(std::uniform_int_distribution<int>(1, 40)(rng)) + " frames\n";
    }
  }
  return s + "dump {dir}/monkey.json\nback\nwait 40 frames\ndump {dir}/back.json\n";
}

}  // namespace testing_support
