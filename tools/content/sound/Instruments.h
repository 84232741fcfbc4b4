#pragma once

#include "sound/Clip.h"

// The voices that every sound is made of. Each starts from silence and returns to it.

namespace lumi::content {

/// A short, dry knock.
Signal Woodblock(double hertz);

/// A round wooden note that is gone in half a second.
Signal Marimba(double hertz);

/// A clear plucked tine.
Signal Kalimba(double hertz);

/// A sweet bell that rings for a second or two.
Signal Celesta(double hertz);

/// A brief metallic chink.
Signal Coin(double hertz);

/// A warm plucked string.
Signal Harp(double hertz);

/// A muted piano with a long ring.
Signal FeltPiano(double hertz);

/// A slow, shimmering tone that swells for `seconds` and then dies away.
Signal Pad(double hertz, double seconds);

/// A movement of pitch or colour. It is loudest at `crest`, a share of its length.
struct Sweep {
    double from;
    double to;
    double seconds;
    double crest = 0.5;
};

/// A pure sliding tone: a bubble, a whistle or, low down, a thump.
Signal Glide(Sweep sweep);

/// Moving air: a band of noise whose centre follows the sweep.
Signal Whoosh(Sweep sweep);

}  // namespace lumi::content
