#include "language/DisplayText.h"

QString displayText(QString text) {
    text.replace(QChar(0x2318), QLatin1String("Ctrl+"));
    return text;
}
