#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "autoplay/driver/player.h"
#include "engine/core/json.h"

namespace velmora {

struct PlayOptions {
    std::uint32_t seed = 1;
    std::string saveFolder;
    PixelSize size{1200, 720};
    std::string shotFolder;
    /// This run takes every `parts`-th piece of the scenario's work, starting with number `part` (from 1).
    int part = 1;
    int parts = 1;
};

/// One run of a scenario: a save folder, and the launches of the game that are made on it.
class Playthrough {
public:
    explicit Playthrough(PlayOptions options);

    const PlayOptions& options() const { return options_; }

    /// Runs `script` in a new process, which has not launched the game yet, and waits for it to end. Two sessions in a
    /// row are a real relaunch. Of all that the script changes, only the save folder and `notes` outlast it.
    void session(const std::function<void(Player&)>& script);
    /// Likewise at another screen size.
    void session(PixelSize size, const std::function<void(Player&)>& script);
    Json& notes() { return notes_; }
    /// Adds to a figure in `notes`.
    void tally(std::string_view key, int amount = 1) { notes_.set(key, notes_[key].asInt() + amount); }

    /// Ask once before each independent piece of work: says whether the piece falls to this run.
    bool takesNextPiece() { return pieces_++ % options_.parts == options_.part - 1; }

    /// The next session is a first launch, and the local arena knows no one.
    void eraseSave();
    /// The bytes of the save file; empty when there is none.
    std::string savedText() const;

private:
    Json runScript(PixelSize size, const std::function<void(Player&)>& script);

    PlayOptions options_;
    Json notes_ = Json::object();
    std::uint32_t sessionsOnSave_ = 0;
    int pieces_ = 0;
};

/// Enters a scenario under its name. It returns its summary, and throws PlayFailure when it misses its goal.
///
///     const Scenario kRooms("rooms", [](Playthrough& play) { ...; return "walked 32 rooms"; });
class Scenario {
public:
    using Script = std::function<std::string(Playthrough&)>;

    Scenario(const std::string& name, Script script) { all()[name] = std::move(script); }
    static std::map<std::string, Script>& all();
};

}  // namespace velmora
