#pragma once

namespace soundsynth {

// Attack-decay-sustain-release over a fixed length; the release is the last
// part of that length, so a note of length L is silent again at L.
class Envelope {
 public:
  struct Shape {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.05;
  };

  Envelope(const Shape& shape, double length);
  double At(double t) const;

 private:
  double Held(double t) const;  // level while the note is still held

  Shape _shape;
  double _length;
  double _gateEnd;
};

}  // namespace soundsynth
