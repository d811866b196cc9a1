// The menu scene's hub: loads the profile, runs the start-up checks, removes an
// earlier edition's files and reads the player database into the shared data.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class DataManager;
class Functions;
class Player;

class PersistentManager : public engine::Component {
 public:
  engine::Handle<DataManager> d;  // the menu scene's shared-data holder
  engine::Handle<Functions> f;    // the scene's card drawing component

  // Reads the packaged "players_21.csv" into d->lJugadores, then logs every club
  // without a crest sprite.
  void ReadCSVFiles();
  // Deletes the five files of the earlier edition, once.
  void DeleteOldData();
};
