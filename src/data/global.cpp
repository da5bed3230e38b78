/*
 * Holds the one shared Global: it builds both heroes' properties, sets up a dungeon run, and reads
 * and writes the sound and control switches, which live in the save.
 */
#include "data/global.h"

#include "data/save/data_base.h"
#include "engine/audio/audio.h"

namespace velmora {

// The order must match indexOf, by which property() finds a hero.
Global::Global() : properties_{Property(HeroId::Warrior), Property(HeroId::Mage)} {}

Global& Global::getInstance() {
    static Global instance;
    return instance;
}

void Global::updateHeroProperties() {
    for (Property& each : properties_) each.updateHeroProperty();
}

bool Global::prepareRun(RunKind kind, const StageId& id) {
    const auto dungeons = Dungeons::create(kind, id);
    if (!dungeons) return false;

    stage = id;
    stageType = dungeons->record().stageType;
    // Replacing the whole struct returns the members not named here to their defaults, so no drops
    // or counts carry over from the last run, and roomIndex is 0 to match the map of room 0.
    run = {.dungeons = dungeons,
           .mapZoom = dungeons->record().zoom,
           .roomCount = dungeons->getMaxRoomCount(),
           .roomMap = dungeons->getRoomMap(0)};
    for (Property& each : properties_) {
        each.initHp();
        each.initMp();
    }
    return true;
}

bool Global::getSoundState() const {
    return saveData().soundOn;
}

void Global::setSoundState(bool on) {
    saveData().soundOn = on;
    if (on) {
        audio::resumeEffects();
        audio::resumeMusic();
    } else {
        audio::pauseEffects();
        audio::pauseMusic();
    }
}

bool Global::getKeyState() const {
    return saveData().buttonControls;
}

void Global::setKeyState(bool buttons) {
    saveData().buttonControls = buttons;
    dataBase().upDataDB();
}

}  // namespace velmora
