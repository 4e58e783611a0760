#include "platform/qt_prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <utility>

#include "model/file_dialogs.h"
#include "model/window_file.h"
#include "platform/qt_print_device.h"
#include "platform/running_command.h"
#include "platform/running_dialogs.h"
#include "platform/text_convert.h"

namespace kettrel {

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString PathOf(const std::string& path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string PathText(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// A message box that takes Escape only when it has a Cancel or a lone OK
// button to give it to.
class MessageBox : public QMessageBox {
public:
    MessageBox(QWidget* owner, bool escapeAllowed) : QMessageBox(owner), escapeAllowed_(escapeAllowed) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!escapeAllowed_ && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (!escapeAllowed_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool escapeAllowed_;
};

QString FilterOf(const FileDialogRequest& request)
{
    return FromUtf8(request.filterDescription) + QStringLiteral(" (*.") + FromUtf8(request.extension) +
           QStringLiteral(")");
}

// A file dialog that takes no pattern for a name: Open with the proposed
// "*.rec", or any name holding a wildcard, stays open and lists the files the
// pattern names, the name filter's own files among them.
//
// A save dialog gives the name its extension by the program's own rule
// (WithSaveExtension), not Qt's default suffix, which skips any name with a
// dot ("St. Bernardus Abt 12"); the overwrite question is then asked about
// the file that will be written.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* owner, QString filter, const FileDialogRequest& request)
        : QFileDialog(owner), filter_(std::move(filter)), request_(request)
    {
        setNameFilter(filter_);
    }

    // The path taken on OK.
    const QString& Chosen() const { return chosen_; }

    // The proposed file's own folder is gone: the name field holds its whole
    // path, which taken meets the save's own refusal rather than a copy
    // written in the folder shown. Once the brewer enters another folder
    // (a double-click, the folder typed, the side bar, Back), the bare name
    // is proposed there, so that Save As onto the file where it is now, as
    // the refusal advises, is a double-click and Save.
    void ProposeWholePath(const QString& whole, const QString& bare)
    {
        auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* files = findChild<QFileSystemModel*>();
        if (name == nullptr)
            return;
        name->setText(whole);
        if (files == nullptr)
            return;
        // Every way into a folder moves the dialog's file list to it.
        const QString shown = QDir::cleanPath(directory().absolutePath());
        QObject::connect(files, &QFileSystemModel::rootPathChanged, name,
                         [this, name, whole, bare, shown](const QString& entered) {
                             if (!wholeStands_ || QDir::cleanPath(entered) == shown)
                                 return;
                             wholeStands_ = false;
                             if (enteringTyped_ || name->text() == whole)
                                 name->setText(bare);
                         });
        wholeStands_ = true;
    }

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (chosen.isEmpty())
            return;
        const QFileInfo typed(chosen.front());
        const QString name = typed.fileName();
        if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
            setNameFilters({name, filter_});
            return;
        }
        if (acceptMode() != AcceptSave || typed.isDir()) {
            chosen_ = chosen.front();
            enteringTyped_ = typed.isDir();
            QFileDialog::accept();  // an open dialog takes the name; a folder is entered
            enteringTyped_ = false;
            return;
        }
        const QString path = PathOf(WithSaveExtension(PathText(chosen.front()), request_.extension));
        const QFileInfo target(path);
        if (target.isDir())
            return;
        if (target.exists() && !ReplaceConfirmed(path))
            return;
        chosen_ = path;
        QDialog::accept();
    }

private:
    bool ReplaceConfirmed(const QString& path)
    {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        FromUtf8(ReplaceQuestionText(request_, PathText(path))), QMessageBox::Yes | QMessageBox::No,
                        this);
        box.setDefaultButton(QMessageBox::No);
        return ExecModal(box, this) == QMessageBox::Yes;
    }

    QString filter_;
    const FileDialogRequest& request_;
    QString chosen_;
    bool wholeStands_ = false;
    bool enteringTyped_ = false;
};

// The folder a dialog shows for `folder`: that folder, or when it is not
// there (moved away, or a file in its place) the nearest folder above it
// that is. Left to itself the dialog would show the folder the last dialog
// showed, or the working folder, where Enter would write among another
// kind's files.
QString FolderThere(const QString& folder)
{
    QString shown = QDir::cleanPath(QDir(folder.isEmpty() ? QDir::currentPath() : folder).absolutePath());
    while (!QFileInfo(shown).isDir() && !QDir(shown).isRoot())
        shown = QFileInfo(shown).absolutePath();
    return shown;
}

std::optional<std::string> RunFileDialog(QWidget* owner, const FileDialogRequest& request, bool save)
{
    FileDialog dialog(owner, FilterOf(request), request);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog takes a typed name that does not exist; the caller
    // reports it when reading fails.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setWindowTitle(request.title.empty() ? (save ? QStringLiteral("Save As") : QStringLiteral("Open"))
                                                : FromUtf8(request.title));

    const QFileInfo suggested(PathOf(request.suggestedName));
    QString folder = PathOf(request.folder);
    if (!request.suggestedName.empty() && request.suggestedName.find('/') != std::string::npos)
        folder = suggested.absolutePath();
    // No folder: the working folder, which FolderThere takes for it.
    dialog.setDirectory(FolderThere(folder));
    if (save && request.proposesFileWhereItIs && !request.suggestedName.empty() && !QFileInfo(folder).isDir()) {
        dialog.ProposeWholePath(QDir(folder).filePath(suggested.fileName()), suggested.fileName());
    } else if (!request.suggestedName.empty()) {
        // A save dialog proposes a name, an open dialog the pattern of its files.
        dialog.selectFile(suggested.fileName());
    }

    if (ExecModal(dialog, owner) != QDialog::Accepted || dialog.Chosen().isEmpty())
        return std::nullopt;
    return PathText(dialog.Chosen());
}

}  // namespace

QWidget* QtPrompts::Owner() const
{
    if (owner_ != nullptr)
        return owner_;
    // The window the brewer last clicked need not be the one that asks: the
    // main window's close asks each document window in turn.
    if (QWidget* asking = WindowOfRunningCommand(); asking != nullptr && asking->isVisible())
        return asking;
    return QApplication::activeWindow();
}

MessageAnswer QtPrompts::Message(const std::string& text, const std::string& caption, MessageButtons buttons,
                                 MessageIcon icon)
{
    QWidget* owner = Owner();
    const bool escapeAllowed = buttons != MessageButtons::YesNo && buttons != MessageButtons::YesYesToAllNoCancel &&
                               buttons != MessageButtons::YesNoDefaultNo;
    MessageBox box(owner, escapeAllowed);
    box.setWindowTitle(FromUtf8(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(FromUtf8(text));
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    // The first button is the default, as the questions are worded for,
    // unless the buttons say otherwise.
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::YesYesToAllNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    ExecModal(box, owner);
    QAbstractButton* clicked = box.clickedButton();
    switch (clicked != nullptr ? box.standardButton(clicked) : QMessageBox::NoButton) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::YesToAll: return MessageAnswer::YesToAll;
    default: return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
}

bool QtPrompts::Tell(const std::string& text, const std::string& caption, MessageIcon icon)
{
    const bool shown = DialogMayStart(Owner());
    Message(text, caption, MessageButtons::Ok, icon);
    return shown;
}

std::optional<std::string> QtPrompts::OpenFile(const FileDialogRequest& request)
{
    return RunFileDialog(Owner(), request, false);
}

std::optional<std::string> QtPrompts::SaveFile(const FileDialogRequest& request)
{
    return RunFileDialog(Owner(), request, true);
}

std::optional<std::string> QtPrompts::BrowseFolder(const std::string& title, const std::string& startFolder)
{
    QWidget* owner = Owner();
    QFileDialog dialog(owner, FromUtf8(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setDirectory(FolderThere(PathOf(startFolder)));
    if (ExecModal(dialog, owner) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    QString folder = dialog.selectedFiles().front();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return PathText(folder);
}

std::optional<uint32_t> QtPrompts::ChooseColour(uint32_t initial)
{
    QWidget* owner = Owner();
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    QColorDialog dialog(ToQColor(initial), owner);
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    if (ExecModal(dialog, owner) != QDialog::Accepted)
        return std::nullopt;
    return ColourWordOf(dialog.selectedColor());
}

std::optional<PrintPageSetup> QtPrompts::ChoosePageSetup(const PrintPageSetup& initial)
{
    // Paper and orientation only: the printouts lay themselves out on the
    // printable area of the sheet, with margins of their own.
    static constexpr std::array kPapers = {QPageSize::Letter, QPageSize::Legal, QPageSize::Executive,
                                           QPageSize::Tabloid, QPageSize::A3,    QPageSize::A4,
                                           QPageSize::A5,      QPageSize::B5};
    QWidget* owner = Owner();
    QDialog dialog(owner);
    dialog.setWindowTitle(QStringLiteral("Page Setup"));
    auto* paper = new QComboBox(&dialog);
    paper->setObjectName(QStringLiteral("paper"));
    for (const QPageSize::PageSizeId id : kPapers)
        paper->addItem(QPageSize::name(id), QPageSize::key(id));
    const QString initialPaper = QString::fromStdString(initial.paper);
    int current = paper->findData(initialPaper);
    if (current < 0 && !initialPaper.isEmpty()) {
        // A paper chosen from elsewhere stays on offer.
        paper->addItem(initialPaper, initialPaper);
        current = paper->count() - 1;
    }
    paper->setCurrentIndex(std::max(current, 0));
    auto* portrait = new QRadioButton(QStringLiteral("Portrait"), &dialog);
    portrait->setObjectName(QStringLiteral("portrait"));
    auto* landscape = new QRadioButton(QStringLiteral("Landscape"), &dialog);
    landscape->setObjectName(QStringLiteral("landscape"));
    (initial.landscape ? landscape : portrait)->setChecked(true);
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(portrait);
    orientation->addWidget(landscape);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Paper:"), paper);
    form->addRow(QStringLiteral("Orientation:"), orientation);
    form->addRow(buttons);
    if (ExecModal(dialog, owner) != QDialog::Accepted)
        return std::nullopt;
    PrintPageSetup chosen = initial;
    chosen.landscape = landscape->isChecked();
    if (paper->currentIndex() < static_cast<int>(kPapers.size())) {
        const QPageSize size(kPapers[static_cast<std::size_t>(paper->currentIndex())]);
        chosen.paper = size.key().toStdString();
        chosen.widthPoints = size.sizePoints().width();
        chosen.heightPoints = size.sizePoints().height();
    }
    return chosen;
}

void QtPrompts::RequestQuit()
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

}  // namespace kettrel
