// build/game_server: the stand-in for the soccer game's online servers, on 127.0.0.1.
#include <pthread.h>
#include <signal.h>

#include <iostream>

#include <CLI/CLI.hpp>

#include "game_server/game_server.h"
#include "game_server/server_db.h"
#include "online/request_hash.h"

// Fontconfig, under the banner's text, keeps what it matched for the life of the process where the
// leak checker of a sanitizer build cannot see it; a hook that runtime looks up by name.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
  CLI::App app{
      "The stand-in game server: accounts, the leaderboard and season, rooms and match results, the "
      "world-cup league and the cross-promotion banner, for the soccer game's online part. It listens on "
      "127.0.0.1 only and keeps its state in one SQLite file."};
  game_server::Settings settings;
  int port = 8787;
  app.add_option("--port", port, "Port on 127.0.0.1; 0 takes a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--store", settings.storePath, "The server's state (SQLite), made when missing")->required();
  app.add_option("--hash-window-start", settings.hashWindowStart,
                 "Where the request hash's 32 characters start; the game's hashWindowStart must match")
      ->check(CLI::Range(0, online::kHashWindowLast))
      ->capture_default_str();
  app.add_option("--seed", settings.seed,
                 "Fixes the order of the opponents offered, the rooms' counts and the "
                 "league's first table")
      ->capture_default_str();
  app.add_option("--season-days", settings.seasonDays, "Length of a season")
      ->check(CLI::Range(1, 3650))
      ->capture_default_str();
  bool quiet = false;
  app.add_flag("--quiet", quiet, "No line for each request");
  app.footer(
      "Point the game at it in config.json: \"gameServer\" and \"leagueServer\" both "
      "\"http://127.0.0.1:PORT\", and \"hashWindowStart\" as above.");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e);
    std::cerr << "game_server: " << e.what() << ". Run 'game_server --help' for the flags.\n";
    return 2;
  }

  // Interrupt and terminate end the serving below, on this thread, instead of killing the process
  // half way through a write.
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, SIGINT);
  sigaddset(&stopping, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
  try {
    game_server::GameServer server(settings, port, quiet ? nullptr : &std::cout);
    server.start();
    std::cout << "game_server: serving http://127.0.0.1:" << server.port() << " from " << settings.storePath
              << std::endl;
    int signal = 0;
    sigwait(&stopping, &signal);
    server.stop();
  } catch (const game_server::StoreError& e) {
    std::cerr << "game_server: " << e.what() << '\n';
    return 1;
  } catch (const game_server::ListenError& e) {
    std::cerr << "game_server: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
