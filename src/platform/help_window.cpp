#include "platform/help_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

#include "shell/help_topics.h"

namespace kettrel {

namespace {

QString DecodePath(std::string_view bytes)
{
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace

// A browser that answers a page it cannot load (a missing file, a link to
// nowhere) with a notice saying so, rather than an empty page. Notices of its
// own (an unknown topic) get an address in the help folder too, so that the
// history and the links on them work as for any page.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(std::string helpFolder, QWidget* parent) : QTextBrowser(parent), helpFolder_(std::move(helpFolder)) {}

    void ShowNotice(const QUrl& url, const QString& html)
    {
        notices_.insert(url, html);
        setSource(url);
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::HtmlResource) {
            if (const auto notice = notices_.constFind(name); notice != notices_.constEnd())
                return *notice;
        }
        QVariant data = QTextBrowser::loadResource(type, name);
        if (type == QTextDocument::HtmlResource && data.toByteArray().isEmpty()) {
            const QByteArray page = QFile::encodeName(name.fileName());
            return DecodePath(MissingHelpPageNotice(std::string_view(page.data(), static_cast<std::size_t>(page.size())),
                                                    helpFolder_));
        }
        return data;
    }

private:
    std::string helpFolder_;
    QHash<QUrl, QString> notices_;
};

HelpWindow::HelpWindow(const std::string& helpFolder, QWidget* parent) : QWidget(parent, Qt::Window)
{
    folder_ = QFileInfo(DecodePath(helpFolder.empty() ? std::string(".") : helpFolder)).absoluteFilePath();
    if (!folder_.endsWith(QLatin1Char('/')))
        folder_ += QLatin1Char('/');

    auto* contents = new QPushButton(tr("Contents"), this);
    back_ = new QPushButton(tr("Back"), this);
    forward_ = new QPushButton(tr("Forward"), this);
    back_->setEnabled(false);
    forward_->setEnabled(false);
    for (QPushButton* button : {contents, back_, forward_})
        button->setAutoDefault(false);

    browser_ = new HelpBrowser(QFile::encodeName(folder_).toStdString(), this);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    // Notices have no file of their own; their links are found here.
    browser_->setSearchPaths({folder_});
    browser_->document()->setDefaultStyleSheet(QStringLiteral(
        "h1 { font-size: x-large; } h2 { font-size: large; margin-top: 12px; } "
        "p.see { margin-top: 16px; } code { font-family: monospace; }"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    connect(contents, &QPushButton::clicked, this, [this] { ShowContents(); });
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { UpdateTitle(); });

    resize(640, 600);
    UpdateTitle();
}

QTextBrowser* HelpWindow::Browser() const
{
    return browser_;
}

void HelpWindow::ShowTopic(int32_t topic)
{
    if (const HelpTopic* entry = FindHelpTopic(topic))
        ShowPage(entry->page);
    else
        ShowUnknownTopic(topic);
    Present();
}

void HelpWindow::ShowContents()
{
    ShowPage(kHelpContentsPage);
    Present();
}

void HelpWindow::ShowPage(std::string_view page)
{
    browser_->setSource(QUrl::fromLocalFile(folder_ + DecodePath(page)));
    UpdateTitle();
}

void HelpWindow::ShowUnknownTopic(int32_t topic)
{
    browser_->ShowNotice(QUrl::fromLocalFile(folder_ + QStringLiteral("unknown-topic-%1.notice").arg(topic)),
                         DecodePath(UnknownHelpTopicNotice(topic)));
    UpdateTitle();
}

void HelpWindow::Present()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWindow::UpdateTitle()
{
    const QString page = browser_->documentTitle();
    setWindowTitle(page.isEmpty() ? tr("Kettrel Help") : tr("Kettrel Help - %1").arg(page));
}

QtContextHelp::QtContextHelp(std::string helpFolder) : helpFolder_(std::move(helpFolder)) {}

QtContextHelp::~QtContextHelp() = default;

void QtContextHelp::ShowTopic(int32_t topic)
{
    EnsureWindow().ShowTopic(topic);
}

void QtContextHelp::ShowContents()
{
    EnsureWindow().ShowContents();
}

HelpWindow& QtContextHelp::EnsureWindow()
{
    if (!window_)
        window_ = std::make_unique<HelpWindow>(helpFolder_);
    return *window_;
}

}  // namespace kettrel
