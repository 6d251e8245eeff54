#pragma once
// What a component can reach of the engine, through Scene::services() or Component helpers.
namespace eng {

class Store;
class Audio;
class Input;
class Device;
class Texts;
class Ads;
class Purchases;
class Http;
class PhysicsWorld;
class Tweens;
class Ui;
class Renderer;
class ConfigFile;

struct Services {
  Store* store = nullptr;
  Audio* audio = nullptr;
  Input* input = nullptr;
  Device* device = nullptr;
  Texts* texts = nullptr;
  Ads* ads = nullptr;
  Purchases* purchases = nullptr;
  Http* http = nullptr;
  PhysicsWorld* physics = nullptr;
  Tweens* tweens = nullptr;
  Ui* ui = nullptr;
  Renderer* renderer = nullptr;  // null when nothing is drawn
  /// The service addresses and accounts (config_file.h); null in bare tests.
  const ConfigFile* config = nullptr;
};

}  // namespace eng
