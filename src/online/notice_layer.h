#pragma once

#include "online/protocol.h"
#include "town/common/board.h"

namespace velmora {

/// The notice board: what the server has to say, or else the game's own standing events.
class NoticeLayer : public Board {
public:
    NoticeLayer();

private:
    void setView(const Reply& reply);
    void showBuiltInNotices();
    void downLoadImage(std::string url);
    void onHttpLoadImage(const http::Response& response);
};

}  // namespace velmora
