// Qt's own texts (context menus, standard buttons) in German, like the rest of the window.
#include "platform/qt_german.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace quimbel {

namespace {

// Qt's German catalogue, read when Qt first asks for one of its texts (a
// context menu, a box's button), not at start: the file is mapped, and each
// page read stays in the program's memory.
class TextsReadOnFirstUse : public QTranslator {
public:
    TextsReadOnFirstUse(QString file, QObject* parent) : QTranslator(parent), file_(std::move(file)) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        if (!read_) {
            read_ = true;
            if (!texts_.load(file_))
                return QString();
        }
        return texts_.translate(context, sourceText, disambiguation, n);
    }

    // Empty until read: installing an empty translator sends no language change,
    // which would ask it for the layout direction (left to right in German, as
    // without it) and so read the file at start.
    bool isEmpty() const override { return !read_ || texts_.isEmpty(); }

private:
    QString file_;
    mutable bool read_ = false;
    mutable QTranslator texts_;
};

}  // namespace

bool installQtGermanTexts(QCoreApplication& application)
{
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    if (!QFileInfo::exists(file))
        return false;
    // Qt installs an empty translator too, and answers false for it: the answer
    // says nothing here. The texts shown in German are what the tests check.
    QCoreApplication::installTranslator(new TextsReadOnFirstUse(file, &application));
    return true;
}

}  // namespace quimbel
