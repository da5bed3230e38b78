#pragma once

#include "engine/ui/widget.h"

namespace velmora {

/// The help window: two buttons, each leading to a page of text.
class HelpLayer : public Layer {
public:
    HelpLayer();

private:
    void addPageButton(std::string_view image, std::string name, float height, std::string_view text);
    void showNoticeItem(std::string_view text);
    void goBack();
    void closeWindow();

    Widget& panel_;
    Node& pageButtons_;
    bool closing_ = false;
};

}  // namespace velmora
