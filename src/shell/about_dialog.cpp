#include "shell/about_dialog.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "platform/bmp_drawing.h"
#include "platform/controls.h"
#include "platform/window_context.h"
#include "platform/window_geometry.h"
#include "platform/window_registry.h"
#include "shell/button_art.h"
#include "shell/program_state.h"
#include "ui_aboutdialog.h"

namespace kettrel {

namespace {

constexpr const char* kVersionText = "Kettrel Version 1.8.A";

// "MS Sans Serif", 8 pixels high, characters 8 pixels wide on average,
// weight 600. The width is reached by stretching whatever face stands in.
QFont VersionFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(8);
    font.setWeight(QFont::DemiBold);
    const int naturalWidth = QFontMetrics(font).averageCharWidth();
    if (naturalWidth > 0)
        font.setStretch(std::clamp(8 * 100 / naturalWidth, 1, 4000));
    return font;
}

}  // namespace

AboutDialog::AboutDialog(const WindowContext& context)
    : FormDialog(context),
      logoPath_(context.state.programFolder + kAboutLogoFile),
      font_(VersionFont()),
      form_(context.state.liveSettings)
{
    Ui::AboutDialog().setupUi(this);
    // The size of the logo, whose frame the OK button stands in.
    setFixedSize(640, 465);
    // A logo that cannot be read is reported now, not from inside a paint.
    logo_.Load(context.prompts, logoPath_);
    Bind(form_, std::nullopt);
}

QPoint AboutDialog::VersionTextPosition(int clientWidth, int clientHeight)
{
    const int width = std::max(clientWidth, 640);
    const int height = std::max(clientHeight, 480);
    return {(width - 640) / 2 - 6 + 228, (height - 480) / 2 + 65};
}

void AboutDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawBmpFile(painter, Context().prompts, logo_, logoPath_);
    painter.setFont(font_);
    painter.setPen(Qt::white);
    const QPoint corner = VersionTextPosition(width(), height());
    painter.drawText(corner.x(), corner.y() + QFontMetrics(font_).ascent(), QString::fromLatin1(kVersionText));
}

int RunAboutDialog(const WindowContext& context)
{
    AboutDialog dialog(context);
    return RunModal(dialog) == QDialog::Accepted ? 1 : 0;
}

void RegisterAboutDialog(WindowRegistry& registry)
{
    registry.SetModalDialogRunner(MainModal::About, [](const WindowContext& context) {
        RunAboutDialog(context);
    });
}

}  // namespace kettrel
