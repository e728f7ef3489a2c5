#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

#include "language/AppLanguage.h"

class QLabel;
class QLineEdit;
class QToolButton;

// The capsule around a workspace's search field, with its clear button; it paints its own fill. The
// window keeps the query: typing and the clear button ask for a new one, and the field shows the
// query it is given.
class SearchCapsule : public QWidget {
    Q_OBJECT
public:
    explicit SearchCapsule(QWidget* parent = nullptr);
    QLineEdit* field() const { return field_; }
    QToolButton* clearButton() const { return clear_; }
    // Puts `query` in the field (left alone when it already holds it, so the cursor stays) and shows the
    // clear button while the query has any character: a search of spaces can be cleared too.
    void showQuery(const QString& query);
    void setLook(bool isDark, const QColor& muted, AppLanguage language, const QString& placeholder);

signals:
    // The text typed, or an empty text after a press on the clear button.
    void queryEdited(const QString& query);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* glass_;
    QLineEdit* field_;
    QToolButton* clear_;
    bool isDark_ = true;
    // The look last applied: the same again (every refresh of its workspace) changes nothing.
    struct Look {
        bool isDark = true;
        QColor muted;
        AppLanguage language = AppLanguage::en;
        QString placeholder;
        bool operator==(const Look&) const = default;
    };
    std::optional<Look> look_;
};
