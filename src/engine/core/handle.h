#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace velmora {

/// The base of everything held by `Ref` and `Weak`. An object whose last `Ref` goes lives on to the end of the step,
/// so a plain pointer or reference to one is good for the rest of the step in which it was obtained.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

protected:
    Object();
    Object(const Object&) : Object() {}

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    friend void releaseDeadObjects();

    void retain() const { ++owners_; }
    void release() const;
    const std::shared_ptr<bool>& lifeSign() const;

    mutable int owners_ = 0;
    mutable bool doomed_ = false;
    mutable std::shared_ptr<bool> alive_;
};

/// Destroys the objects that nothing owns any more. The director ends each step with it.
void releaseDeadObjects();
std::size_t liveObjectCount();

/// An owning handle. `T` may be incomplete wherever the handle is only declared, copied or dropped.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target) {}
    Ref(const Ref& other) : Ref(other.target_, other.object_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return target_; }
    T* operator->() const { return target_; }
    T& operator*() const { return *target_; }
    explicit operator bool() const { return target_ != nullptr; }
    bool operator==(const Ref& other) const { return target_ == other.target_; }
    bool operator==(const T* other) const { return target_ == other; }

private:
    Ref(T* target, const Object* object) : target_(target), object_(object) {
        if (object_) object_->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(target_, other.target_);
        std::swap(object_, other.object_);
    }

    T* target_ = nullptr;
    const Object* object_ = nullptr;
};

/// A handle that owns nothing and turns null when its object dies. `T` may be incomplete until one is assigned.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target_(target) {
        if (target) alive_ = static_cast<const Object*>(target)->lifeSign();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& owner) : Weak(owner.get()) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Wraps a callback that may outlive `target`, so that it does nothing once the target has died.
template <class Callback>
auto whileAlive(const Object& target, Callback callback) {
    return [target = Weak<const Object>(&target), callback = std::move(callback)](auto&&... args) {
        if (target) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace velmora
