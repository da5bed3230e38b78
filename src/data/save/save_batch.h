#pragma once

namespace velmora {

/// Holds back saving while it lives, so that a payment and what it buys reach the disk together or not at all.
class [[nodiscard]] SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
};

}  // namespace velmora
