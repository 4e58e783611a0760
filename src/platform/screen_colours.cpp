#include "platform/screen_colours.h"

#include <QPalette>
#include <QWidget>

#include "platform/text_convert.h"
#include "shell/main_lifecycle.h"

namespace kettrel {

void ScreenColourBrushes::Create(const LiveSettings& live)
{
    for (int kind : kScreenColourBrushOrder) {
        if (kind == kWhiteBrush)
            white_ = QBrush(ToQColor(kWhiteBrushColour));
        else
            Rebuild(static_cast<ScreenColourKind>(kind), live);
    }
    created_ = true;
}

void ScreenColourBrushes::Delete()
{
    white_ = QBrush();
    for (int kind : kScreenColourBrushOrder) {
        if (kind != kWhiteBrush)
            brushes_[static_cast<std::size_t>(kind)] = QBrush();
    }
    created_ = false;
}

void ScreenColourBrushes::Rebuild(ScreenColourKind kind, const LiveSettings& live)
{
    const auto i = static_cast<std::size_t>(kind);
    brushes_[i] = QBrush(ToQColor(live.screenColours[i].background));
}

void UseScreenColours(QWidget* control, ScreenColourKind kind, const ScreenColourBrushes& brushes,
                      const LiveSettings& live)
{
    const QColor text = ToQColor(live.screenColours[static_cast<std::size_t>(kind)].text);
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setBrush(group, QPalette::Base, brushes.Brush(kind));
        palette.setBrush(group, QPalette::Window, brushes.Brush(kind));
    }
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void PaintControlColours(QWidget* control, uint32_t background, uint32_t text)
{
    QPalette palette = control->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, ToQColor(background));
        palette.setColor(group, QPalette::Text, ToQColor(text));
    }
    control->setPalette(palette);
    control->update();
}

}  // namespace kettrel
