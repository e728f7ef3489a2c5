#pragma once

// What every set of window pictures shares: saving a picture, and stopping with a reason when the window
// never shows what a picture is meant to show (a picture of a half-scanned window is worse than none).
#include <QImage>
#include <QString>
#include <stdexcept>

class QWidget;

namespace WindowGallery {

// The window did not come to what a picture should show, or the picture could not be written.
struct ShotFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws ShotFailed saying `what` unless `holds`.
void need(bool holds, const QString& what);

// The window with whatever floats over it (a question, a popover) painted where it stands.
QImage composed(QWidget& window);

// Writes `image` to <dir>/<name>.png and prints the path; throws ShotFailed when the image is empty or
// the file cannot be written.
void save(const QImage& image, const QString& dir, const QString& name);

// The sets of pictures, each drawn into `dir` on a fixture home of its own.
void drawWholeWindow(const QString& dir);
void drawLinuxDesktopApps(const QString& dir);
void drawLinesAboutUnreadableFolders(const QString& dir);
void drawWordsOfThisDesktop(const QString& dir);
void drawWideWindow(const QString& dir);
void drawOpeningSizeWindow(const QString& dir);
void drawCacheAndMediaWorkspaces(const QString& dir);
void drawDeveloperAndAppWorkspaces(const QString& dir);
void drawInspector(const QString& dir);
void drawExplorerTabs(const QString& dir);
void drawPowerToolQuestionsAndFailures(const QString& dir);

}  // namespace WindowGallery
