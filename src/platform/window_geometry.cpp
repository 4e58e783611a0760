#include "platform/window_geometry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <optional>

#include "platform/controls.h"
#include "shell/art_catalog.h"
#include "shell/program_state.h"

namespace kettrel {

namespace {

WindowRect RectOf(const QRect& r)
{
    return WindowRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

std::optional<WindowRect> OwnerRect(QWidget* owner)
{
    if (owner == nullptr)
        return std::nullopt;
    QWidget* ownerWindow = owner->window();
    if (!ownerWindow->isVisible())
        return std::nullopt;
    return WindowRectOf(ownerWindow);
}

QWidget* ParentWindow(QWidget* window)
{
    QWidget* parent = window->parentWidget();
    return parent != nullptr ? parent->window() : nullptr;
}

PlacementEnvironment Environment(const QWidget* window, const ProgramState& state)
{
    return PlacementEnvironmentOf(state.mainWindowPlacement, state.liveSettings, UsableScreenOf(window));
}

void SetIconButton(QWidget* window, int ctrlId, const LiveSettings& live, ButtonIcon which)
{
    auto* button = qobject_cast<QPushButton*>(FindControl(window, ctrlId));
    if (button == nullptr)
        return;
    const std::optional<ButtonIconImage> image = IconButtonImage(live, which);
    if (!image)
        return;
    const QPixmap pixmap(QStringLiteral("icons:") + QString::fromLatin1(image->name) + QStringLiteral(".png"));
    if (pixmap.isNull())
        return;
    button->setText(QString());
    button->setIcon(QIcon(pixmap));
    button->setIconSize(QSize(image->width, image->height));
}

}  // namespace

WindowRect WindowRectOf(QWidget* window)
{
    if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized)) {
        window->ensurePolished();
        if (QLayout* layout = window->layout())
            layout->activate();
        window->adjustSize();
    }
    return RectOf(window->frameGeometry());
}

WindowRect UsableScreenOf(const QWidget* window)
{
    QScreen* screen = window != nullptr ? window->screen() : nullptr;
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? RectOf(screen->availableGeometry()) : WindowRect{};
}

std::vector<WindowRect> UsableScreenAreas()
{
    std::vector<WindowRect> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr)
        areas.push_back(RectOf(primary->availableGeometry()));
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.push_back(RectOf(screen->availableGeometry()));
    }
    return areas;
}

void MoveWindowTo(QWidget* window, WindowPoint topLeft)
{
    window->move(topLeft.x, topLeft.y);
}

QWidget* ProgramMainWindow()
{
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(topLevel) != nullptr)
            return topLevel;
    }
    return nullptr;
}

void PlaceWindow(QWidget* window, std::size_t slot, const ProgramState& state)
{
    PlaceWindow(window, ProgramMainWindow(), slot, state);
}

void PlaceWindow(QWidget* window, QWidget* owner, std::size_t slot, const ProgramState& state)
{
    MoveWindowTo(window, PlaceWindow(WindowRectOf(window), OwnerRect(owner), slot, state.windowPositions,
                                     Environment(window, state)));
}

void PlaceWindowOverParent(QWidget* window, std::size_t slot, const ProgramState& state)
{
    PlaceWindow(window, ParentWindow(window), slot, state);
}

void CentreOverActiveWindow(QWidget* window, QWidget* owner, const ProgramState& state)
{
    MoveWindowTo(window, CentreOverOwner(WindowRectOf(window), OwnerRect(owner), Environment(window, state)));
}

void CentreOverParentOrActive(QWidget* window, QWidget* activeWindow, const ProgramState& state)
{
    const std::optional<WindowPoint> point = CentreOverParentOrActive(
        WindowRectOf(window), OwnerRect(ParentWindow(window)), OwnerRect(activeWindow),
        Environment(window, state));
    if (point)
        MoveWindowTo(window, *point);
}

bool RememberWindowPos(QWidget* window, std::size_t slot, ProgramState& state)
{
    return RememberWindowPos(state.windowPositions, slot, WindowRectOf(window),
                             state.liveSettings.rememberWindowPositions);
}

void SetPrinterIconButton(QWidget* window, int ctrlId, const LiveSettings& live)
{
    SetIconButton(window, ctrlId, live, ButtonIcon::Printer);
}

void SetHelpIconButton(QWidget* window, int ctrlId, const LiveSettings& live)
{
    SetIconButton(window, ctrlId, live, ButtonIcon::Help);
}

void SetRefractometerIconButton(QWidget* window, int ctrlId, const LiveSettings& live)
{
    SetIconButton(window, ctrlId, live, ButtonIcon::Refractometer);
}

void SetWaterIconButton(QWidget* window, int ctrlId, const LiveSettings& live)
{
    SetIconButton(window, ctrlId, live, ButtonIcon::Water);
}

}  // namespace kettrel
