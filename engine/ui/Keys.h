// The keys the event system knows: what a desktop keyboard adds to taps.
// Tab moves the focus ring, Enter and Space press the focused button, Escape
// is the back button; the rest reach screens through EventSystem::keyPressed.
#pragma once

namespace engine {

enum class Key {
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Up,
  Down,
  Left,
  Right,
  Enter,
  Space,
  Backspace,
  Escape,
  Tab,
};

// The letter key for 'a'..'z' (either case); false for anything else.
bool letterKey(char letter, Key& key);

}  // namespace engine
