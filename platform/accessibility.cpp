/*
 * Gives Qt's accessibility layer a readable form of the platform's own drawn controls and tells a
 * listening screen reader when their text changes. UseAccessibleControls installs MakeAccessible
 * as a factory, and Qt calls it with an object's class name when it first needs an interface for
 * that object. Drawing areas and fixed text boxes share one read-only text class that asks the
 * widget for its text on each query, so nothing is cached here. Frames and panels differ from a
 * plain widget only in role and name.
 */
#include "platform/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QVariant>
#include <QWidget>

#include "platform/drawing_area.h"
#include "platform/fixed_text_box.h"
#include "platform/frame.h"

namespace platform {

namespace {

// Key of the dynamic property that ReadAsGroup sets and MakeAccessible reads; an area without it
// yields false and reads as text.
constexpr const char* kReadsAsGroup = "plinketyReadsAsGroup";

// A caption's "&" marks its access key and is not read; "&&" is a real "&".
QString WithoutAccessMark(const QString& caption) {
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Stepping over the mark and then copying whatever follows serves both cases: "E&xit"
        // gives "Exit", and "A && B" gives "A & B" because the second "&" is copied without being
        // tested. A single "&" at the very end has nothing to mark and is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        spoken += caption[i];
    }
    return spoken;
}

// A name set on the widget wins and is returned as it stands; only a caption has its access mark
// taken out.
QString NameOr(const QWidget* widget, const QString& caption) {
    return widget->accessibleName().isEmpty() ? WithoutAccessMark(caption)
                                              : widget->accessibleName();
}

// A read-only, multi-line text whose whole is `Whole()`: what a drawing area and a box of
// fixed lines share. It has no selection and no character places unless a subclass gives them.
class AccessibleReadOnlyText : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit AccessibleReadOnlyText(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: with two base classes the text interface lies at its own address
        // inside the object, and the caller turns this void pointer straight back into a
        // QAccessibleTextInterface.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        // Name and description still come from the base class, so what Describe and Announce set
        // is reported beside the text.
        if (kind == QAccessible::Value) return Whole();
        return QAccessibleWidget::text(kind);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // With no caret of its own, the text reports one just after the last character.
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        // One copy serves both the bounds and the slice. With "asdf", (1, -1) and (1, 9) both give
        // "sdf", since a negative or too large end means the end of the text; (5, -1) gives an
        // empty string because the start lies past it.
        const QString whole = Whole();
        if (end < 0 || end > whole.size()) end = static_cast<int>(whole.size());
        if (start < 0 || start > end) return QString();
        return whole.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Whole().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return QString();
    }

  protected:
    // Must return the current text in full: lengths, slices and the default caret are all worked
    // out from it, and offsets count its QChars.
    virtual QString Whole() const = 0;
};

// A drawing area reads as a read-only text of everything printed on it since the last clear,
// so a screen reader can read a lesson page or a drill line and the echo beneath it.
class AccessibleDrawingArea : public AccessibleReadOnlyText {
  public:
    explicit AccessibleDrawingArea(DrawingArea* area) : AccessibleReadOnlyText(area) {}

  protected:
    QString Whole() const override {
        // The cast holds because MakeAccessible builds this class only for an object whose class
        // is, or derives from, DrawingArea.
        return static_cast<const DrawingArea*>(widget())->printedText();
    }
};

// A box of fixed lines reads as a read-only text box does: its text, its selection and where
// each character stands.
class AccessibleFixedTextBox : public AccessibleReadOnlyText {
  public:
    explicit AccessibleFixedTextBox(FixedTextBox* box) : AccessibleReadOnlyText(box) {}

    QAccessible::State state() const override {
        QAccessible::State state = AccessibleReadOnlyText::state();
        state.selectableText = true;
        return state;
    }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // There is at most one selection, so 0 is the only valid index; anything else reports the
        // empty range 0 to 0.
        if (index != 0 || selectionCount() == 0) return;
        *start = Box()->SelectionStart();
        *end = Box()->SelectionEnd();
    }
    int selectionCount() const override {
        // An empty range, such as 4 to 4, is only a caret position and counts as no selection.
        return Box()->SelectionStart() == Box()->SelectionEnd() ? 0 : 1;
    }
    void addSelection(int start, int end) override { Box()->Select(start, end); }
    void removeSelection(int index) override {
        if (index == 0) Box()->Select(0, 0);
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) Box()->Select(start, end);
    }
    // The caret is taken to be the end of the selection, so setCursorPosition asks for an empty
    // range at the wanted place.
    int cursorPosition() const override { return Box()->SelectionEnd(); }
    void setCursorPosition(int position) override { Box()->Select(position, position); }
    QRect characterRect(int offset) const override {
        const QRect local = Box()->CharacterRect(offset);
        // Qt expects screen coordinates here, while the box answers in its own. A null rectangle
        // is returned as it is, without being given a screen position.
        return local.isNull() ? QRect() : local.translated(Box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->OffsetAt(Box()->mapFromGlobal(point));
    }

  protected:
    QString Whole() const override { return Box()->text(); }

  private:
    FixedTextBox* Box() const { return static_cast<FixedTextBox*>(widget()); }
};

class AccessibleFrame : public QAccessibleWidget {
  public:
    explicit AccessibleFrame(Frame* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        return NameOr(widget(), static_cast<const Frame*>(widget())->caption());
    }
};

class AccessiblePanel : public QAccessibleWidget {
  public:
    explicit AccessiblePanel(Panel3D* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        return NameOr(widget(), static_cast<const Panel3D*>(widget())->caption());
    }
};

// Qt tries the object's own class name first and then each base class in turn, so a subclass of
// these controls is served too. Returning null lets Qt go on to its other factories and its
// standard interfaces.
QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(DrawingArea::staticMetaObject.className())) {
        auto* area = static_cast<DrawingArea*>(object);
        if (area->property(kReadsAsGroup).toBool())
            return new QAccessibleWidget(area, QAccessible::Grouping);
        return new AccessibleDrawingArea(area);
    }
    if (className == QLatin1String(FixedTextBox::staticMetaObject.className()))
        return new AccessibleFixedTextBox(static_cast<FixedTextBox*>(object));
    if (className == QLatin1String(Frame::staticMetaObject.className()))
        return new AccessibleFrame(static_cast<Frame*>(object));
    if (className == QLatin1String(Panel3D::staticMetaObject.className()))
        return new AccessiblePanel(static_cast<Panel3D*>(object));
    return nullptr;
}

}  // namespace

void Describe(QWidget& control, const std::string& name, const std::string& description) {
    // An empty name leaves the present one alone, but the description is always replaced, so
    // leaving it out clears an earlier one.
    if (!name.empty()) control.setAccessibleName(QString::fromStdString(name));
    control.setAccessibleDescription(QString::fromStdString(description));
}

void Announce(QWidget& control, const std::string& text) {
    const QString said = QString::fromStdString(text);
    // The same text twice running is announced once. A description set through Describe counts as
    // the previous text too.
    if (control.accessibleDescription() == said) return;
    // Qt tells a listening screen reader of the new description itself.
    control.setAccessibleDescription(said);
}

void NoteTextPrinted(QWidget& area, int position, const QString& text) {
    // Without a listener no event is built, which keeps printing cheap.
    if (!QAccessible::isActive()) return;
    QAccessibleTextInsertEvent event(&area, position, text);
    QAccessible::updateAccessibility(&event);
}

void NoteTextCleared(QWidget& area, const QString& removed) {
    // The caller passes the old text because the event must carry what was removed; it starts at 0
    // since a clear takes everything.
    if (!QAccessible::isActive() || removed.isEmpty()) return;
    QAccessibleTextRemoveEvent event(&area, 0, removed);
    QAccessible::updateAccessibility(&event);
}

// Call this before anything asks for the area's interface: Qt keeps the interface it first got, so
// a later change of the property would not alter how the area reads.
void ReadAsGroup(QWidget& drawingArea) {
    drawingArea.setProperty(kReadsAsGroup, true);
}

void UseAccessibleControls() {
    // The initialiser of a local static runs once, so the many constructors calling this install a
    // single factory.
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace platform
