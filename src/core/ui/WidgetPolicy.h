#pragma once
// How every window fills its controls from code, written once:
// - a list, combo or tab selection set from code runs no selection handler;
// - an edit box's text set from code runs its change handler, as typing would
//   (when the text changes, so a handler that rewrites its own box settles);
// - multi-line boxes show "\n" where the texts hold CR LF, and give CR LF back;
// - game and file texts (GBK) meet Qt strings only here, through the strict codec.
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/Types.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QTextEdit;

namespace zarq {

void SelectRowQuietly(QListWidget* list, int row);
void SelectIndexQuietly(QComboBox* combo, int index);
void SelectPageQuietly(QTabWidget* tab, int index);
// Filling a list or combo from code runs no selection handler either; the
// selection is left on the first row (a combo) or on none (a list).
void SetRowsQuietly(QListWidget* list, const QStringList& rows);
void SetItemsQuietly(QComboBox* combo, const QStringList& items);
// Whether the list or combo holds exactly these texts.
bool ShowsRows(const QListWidget* list, const QStringList& rows);
bool ShowsItems(const QComboBox* combo, const QStringList& items);

void SetEditText(QLineEdit* edit, const QString& text);

// A text that does not convert shows as the empty text; it is never guessed at.
QString FromGbk(const GbkText& text);
// Nothing when a character has no GBK code.
std::optional<GbkText> ToGbk(const QString& text);

// CR LF <-> "\n" at the edge of a multi-line box.
QString MultiLineFromGbk(const GbkText& text);
std::optional<GbkText> MultiLineToGbk(const QString& text);
void SetMultiLineText(QPlainTextEdit* box, const GbkText& text);
void SetMultiLineText(QTextEdit* box, const GbkText& text);
std::optional<GbkText> MultiLineText(const QPlainTextEdit* box);
std::optional<GbkText> MultiLineText(const QTextEdit* box);

// A picture of the tables (a complete BMP file); a null pixmap for an empty
// or unreadable one.
QPixmap PixmapFromPicture(const ByteSet& picture);

}  // namespace zarq
