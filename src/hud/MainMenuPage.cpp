#include "hud/MainMenuPage.h"

MainMenuPage* MainMenuPage::openedView = nullptr;

MainMenuPage::~MainMenuPage() {
    if (openedView == this) openedView = nullptr;
}

void MainMenuPage::onEnter() {
    CCLayer::onEnter();
    openedView = this;
}

void MainMenuPage::onExit() {
    if (openedView == this) openedView = nullptr;
    CCLayer::onExit();
}

void MainMenuPage::setDownNodeVisible(const bool& visible) {
    m_downNodeVisible = visible;
    if (m_downNode) m_downNode->setVisible(visible);
}
