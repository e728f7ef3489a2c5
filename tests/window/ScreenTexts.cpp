#include "ScreenTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace WindowTest {
namespace {

// A paint engine that draws nothing and keeps the text of every text item it is handed. A text drawn in
// several fonts (a sign the first font lacks comes from a fallback font) arrives in pieces side by side
// on one baseline: the pieces joined are kept too.
class TextRecordingEngine : public QPaintEngine {
public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // One line of text drawn in several fonts (a symbol the first font lacks falls back to another) comes
    // as several items, each starting where the one before it ended: they are one text on screen.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const bool continuesLast = !texts.isEmpty() && qAbs(at.y() - lastEnd.y()) < 0.01 && qAbs(at.x() - lastEnd.x()) < 0.5;
        if (continuesLast) {
            texts.last() += item.text();
        } else {
            texts << item.text();
        }
        lastEnd = at + QPointF(item.width(), 0);
    }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
    QPointF lastEnd;
};

class TextRecordingDevice : public QPaintDevice {
public:
    explicit TextRecordingDevice(QSize size) : size_(size) {}
    ~TextRecordingDevice() override = default;
    QPaintEngine* paintEngine() const override { return &engine_; }
    QStringList texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    mutable TextRecordingEngine engine_;
};

void addText(QStringList& out, const QString& text) {
    if (!text.trimmed().isEmpty()) out << text;
}

void addActions(QStringList& out, const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        if (!action->isVisible()) continue;
        addText(out, action->text());
        addText(out, action->toolTip());
        if (action->menu()) addActions(out, action->menu()->actions());
    }
}

void addWidget(QStringList& out, QWidget* widget) {
    addText(out, widget->toolTip());
    addText(out, widget->accessibleName());
    addText(out, widget->accessibleDescription());
    if (widget->isWindow()) addText(out, widget->windowTitle());
    if (auto* label = qobject_cast<QLabel*>(widget)) addText(out, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) addText(out, button->text());
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) addText(out, edit->placeholderText());
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        addText(out, box->text());
        addText(out, box->informativeText());
    }
    if (auto* menu = qobject_cast<QMenu*>(widget)) addActions(out, menu->actions());
    // A button's menu and a widget's own actions are one click away.
    if (auto* button = qobject_cast<QPushButton*>(widget); button && button->menu()) addActions(out, button->menu()->actions());
    if (auto* button = qobject_cast<QToolButton*>(widget); button && button->menu()) addActions(out, button->menu()->actions());
    addActions(out, widget->actions());
}

}  // namespace

QStringList screenTexts() {
    QStringList out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        addWidget(out, top);
        for (QWidget* child : top->findChildren<QWidget*>()) {
            if (child->isVisibleTo(top)) {
                addWidget(out, child);
            } else if (auto* menu = qobject_cast<QMenu*>(child);
                       menu && menu->parentWidget() && menu->parentWidget()->isVisibleTo(top)) {
                // A closed menu of a shown control is one click away.
                addActions(out, menu->actions());
            }
        }
        TextRecordingDevice device(top->size().expandedTo(QSize(1, 1)));
        top->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
        for (const QString& text : device.texts()) addText(out, text);
    }
    out.removeDuplicates();
    return out;
}

QString otherDesktopWord(const QString& text) {
    // Another desktop's file manager, preview, system and Command key, its Chinese words for the Trash and
    // its name for an application's id, and names that are neither this program's nor its explorer's: none
    // of them means anything to a user here.
    for (const char* word : {"Finder", "macOS", "\u2318", "Quick Look", "QuickLook", "废纸篓", "廢紙簍", "Bundle ID",
                             "Rerud", "Ozad", "Marrowin"}) {
        if (text.contains(QString::fromUtf8(word))) return QString::fromUtf8(word);
    }
    // "Mac" as a word of its own, in any script: not inside a longer Latin word (a "MacBook" stays).
    for (qsizetype at = text.indexOf(QLatin1String("Mac")); at >= 0; at = text.indexOf(QLatin1String("Mac"), at + 1)) {
        const bool letterBefore = at > 0 && text.at(at - 1).isLetter() && text.at(at - 1).unicode() < 0x80;
        const bool letterAfter = at + 3 < text.size() && text.at(at + 3).isLetter() && text.at(at + 3).unicode() < 0x80;
        if (!letterBefore && !letterAfter) return QStringLiteral("Mac");
    }
    return {};
}

}  // namespace WindowTest
