#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/node.h"

namespace velmora {

/// Runs the current scene step by step, and fades from one scene to the next.
class Director {
public:
    Size windowSize() const { return windowSize_; }
    void setWindowSize(Size designSize) { windowSize_ = designSize; }

    /// Freezes the current scene at once, fades to black and then into `next`, in `fadeSeconds` altogether.
    /// There is no input until the fade has ended. Of several requests the last one holds.
    void replaceScene(Ref<Scene> next, float fadeSeconds = 0);
    Scene* scene() const { return scene_.get(); }
    /// The current scene is frozen because another has been asked for.
    bool isLeaving() const { return next_ != nullptr; }
    bool isFading() const { return isLeaving() || !arrived_; }

    /// Input, HTTP completions, actions, updates and animations, timers, and the release of dead nodes.
    void step();
    void draw(Painter& painter);
    /// The number of the step that is running, or last ran.
    std::uint64_t stepNumber() const { return stepNumber_; }

    Input& input() { return input_; }

    /// While stopped, as in the background, `step` does nothing.
    void setStopped(bool stopped) { stopped_ = stopped; }
    bool isStopped() const { return stopped_; }
    /// Asks the host to end the program.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Destroys the scenes. A host calls it before it destroys the application.
    void shutDown();

private:
    void advanceNodes();
    void advanceFade();
    void collectBusy(Node& node);

    Size windowSize_{800, 480};
    Ref<Scene> scene_;
    Ref<Scene> next_;
    int fadeSteps_ = 0;  // of each half of the fade
    int darkness_ = 0;   // from 0 to fadeSteps_
    bool arrived_ = true;
    bool stopped_ = false;
    bool quitRequested_ = false;
    std::uint64_t stepNumber_ = 0;
    Input input_;
    std::vector<Node*> busy_;
};

Director& director();

/// The design size, at most 800×480.
inline Size windowSize() {
    return director().windowSize();
}

}  // namespace velmora
