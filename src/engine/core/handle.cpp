#include "engine/core/handle.h"

#include <vector>

namespace velmora {
namespace {

std::size_t liveObjects = 0;

// Never destroyed, because handles in other statics are still dropped while the process exits.
std::vector<const Object*>& graveyard() {
    static auto& objects = *new std::vector<const Object*>;
    return objects;
}

}  // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
    if (alive_) *alive_ = false;
}

void Object::release() const {
    if (--owners_ > 0 || doomed_) return;
    doomed_ = true;
    graveyard().push_back(this);
}

const std::shared_ptr<bool>& Object::lifeSign() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

void releaseDeadObjects() {
    auto& objects = graveyard();
    // By index: a dying object drops its own handles, which lengthens the list.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Object* object = objects[i];
        if (object->owners_ > 0) {
            object->doomed_ = false;
            continue;
        }
        if (object->alive_) *object->alive_ = false;
        delete object;
    }
    objects.clear();
}

std::size_t liveObjectCount() {
    return liveObjects;
}

}  // namespace velmora
