#include "appearance/SymbolTable.h"

#include <algorithm>
#include <array>

namespace {

struct NamedGlyph {
    std::u16string_view name;
    char16_t glyph;
};

// Symbol names used by the window and the models, with the Material Icons glyph drawn for each (the
// glyph's own name in the comment). Kept sorted by name for the lookup.
constexpr auto symbolGlyphs = std::to_array<NamedGlyph>({
    {u"app.badge.checkmark", 0xE9B7},                         // library_add_check
    {u"app.fill", 0xE5C3},                                    // apps
    {u"archivebox.fill", 0xE149},                             // archive
    {u"arrow.clockwise", 0xE5D5},                             // refresh
    {u"arrow.down.circle", 0xF181},                           // arrow_circle_down
    {u"arrow.down.circle.dotted", 0xF001},                    // downloading
    {u"arrow.down.right.square", 0xF1E4},                     // south_east
    {u"arrow.right", 0xE5C8},                                 // arrow_forward
    {u"arrow.right.circle.fill", 0xEAAA},                     // arrow_circle_right
    {u"arrow.triangle.2.circlepath", 0xE627},                 // sync
    {u"arrow.up.forward.square", 0xE89E},                     // open_in_new
    {u"arrow.up.left.and.arrow.down.right", 0xE5D0},          // fullscreen
    {u"arrow.up.right.circle.fill", 0xF1E1},                  // north_east
    {u"arrow.uturn.backward.circle.fill", 0xE166},            // undo
    {u"bolt.circle.fill", 0xEA0B},                            // bolt
    {u"bolt.horizontal.circle.fill", 0xE932},                 // offline_bolt
    {u"bolt.shield.fill", 0xE32A},                            // security
    {u"briefcase.fill", 0xE8F9},                              // work
    {u"chart.bar.xaxis", 0xE26B},                             // bar_chart
    {u"checkmark", 0xE5CA},                                   // check
    {u"checkmark.circle.fill", 0xE86C},                       // check_circle
    {u"checkmark.seal.fill", 0xEF76},                         // verified
    {u"checkmark.shield", 0xE8E8},                            // verified_user
    {u"checkmark.shield.fill", 0xE8E8},                       // verified_user
    {u"chevron.down", 0xE5CF},                                // expand_more
    {u"chevron.down.circle.fill", 0xE7CD},                    // expand_circle_down
    {u"chevron.left", 0xE5CB},                                // chevron_left
    {u"chevron.up.chevron.down", 0xE5D7},                     // unfold_more
    {u"circle", 0xE836},                                      // radio_button_unchecked
    {u"clock", 0xE8B5},                                       // schedule
    {u"clock.badge.checkmark", 0xE889},                       // history
    {u"cpu.fill", 0xE322},                                    // memory
    {u"doc.on.doc.fill", 0xE173},                             // file_copy
    {u"doc.viewfinder.fill", 0xE5FA},                         // document_scanner
    {u"exclamationmark.arrow.triangle.2.circlepath", 0xE629}, // sync_problem
    {u"exclamationmark.shield.fill", 0xF014},                 // gpp_maybe
    {u"exclamationmark.triangle.fill", 0xE002},               // warning
    {u"externaldrive.badge.checkmark", 0xE1C2},               // sd_storage
    {u"externaldrive.badge.plus", 0xE65C},                    // add_to_drive
    {u"eye", 0xE8F4},                                         // visibility
    {u"eye.fill", 0xE8F4},                                    // visibility
    {u"film.stack", 0xE04A},                                  // video_library
    {u"film.stack.fill", 0xE04A},                             // video_library
    {u"folder", 0xE2C8},                                      // folder_open
    {u"folder.badge.person.crop", 0xE2C9},                    // folder_shared
    {u"folder.fill", 0xE2C7},                                 // folder
    {u"gearshape.2.fill", 0xF05E},                            // settings_suggest
    {u"globe", 0xE894},                                       // language
    {u"globe.americas.fill", 0xE80B},                         // public
    {u"hammer.fill", 0xEA3C},                                 // construction
    {u"hand.point.up.left.fill", 0xE913},                     // touch_app
    {u"hand.raised.shield", 0xE769},                          // front_hand
    {u"house.fill", 0xE88A},                                  // home
    {u"internaldrive.fill", 0xE1DB},                          // storage
    {u"iphone.slash", 0xE201},                                // mobile_off
    {u"laptopcomputer", 0xE31E},                              // laptop
    {u"lock.rotation", 0xEADE},                               // lock_reset
    {u"lock.shield", 0xEF3D},                                 // admin_panel_settings
    {u"lock.shield.fill", 0xE897},                            // lock
    {u"macwindow.badge.plus", 0xEB71},                        // install_desktop
    {u"magnifyingglass", 0xE8B6},                             // search
    {u"menubar.dock.rectangle", 0xE30C},                      // desktop_windows
    {u"network", 0xEB2F},                                     // lan
    {u"pause.fill", 0xE034},                                  // pause
    {u"play.fill", 0xE037},                                   // play_arrow
    {u"play.rectangle.fill", 0xF06A},                         // smart_display
    {u"play.rectangle.on.rectangle.fill", 0xE04A},            // video_collection
    {u"questionmark.circle", 0xE8FD},                         // help_outline
    {u"safari.fill", 0xE87A},                                 // explore
    {u"scope", 0xE1B3},                                       // gps_fixed
    {u"shippingbox", 0xE1A1},                                 // inventory_2
    {u"shippingbox.and.arrow.backward.fill", 0xE169},         // unarchive
    {u"shippingbox.fill", 0xE1A1},                            // inventory_2
    {u"slider.horizontal.3", 0xE429},                         // tune
    {u"sparkle.magnifyingglass", 0xF02F},                     // manage_search
    {u"sparkles", 0xE65F},                                    // auto_awesome
    {u"square.grid.2x2.fill", 0xE9B0},                        // grid_view
    {u"square.on.square.badge.person.crop.fill", 0xE14D},     // content_copy
    {u"square.on.square.dashed", 0xE3E0},                     // filter_none
    {u"square.on.square.intersection.dashed", 0xEAF4},        // join_inner
    {u"square.stack.3d.up.fill", 0xE53B},                     // layers
    {u"sun.max.fill", 0xE518},                                // light_mode
    {u"terminal.fill", 0xEB8E},                               // terminal
    {u"trash", 0xE92E},                                       // delete_outline
    {u"trash.circle.fill", 0xE16C},                           // delete_sweep
    {u"trash.fill", 0xE872},                                  // delete
    {u"trash.slash.fill", 0xE92B},                            // delete_forever
    {u"viewfinder.circle.fill", 0xE3B4},                      // center_focus_strong
    {u"waveform", 0xE1B8},                                    // graphic_eq
    {u"xmark.circle.fill", 0xE5C9},                           // cancel
});

static_assert(std::is_sorted(symbolGlyphs.begin(), symbolGlyphs.end(),
                             [](const NamedGlyph& a, const NamedGlyph& b) { return a.name < b.name; }));

}  // namespace

std::optional<char16_t> symbolGlyph(QStringView name) {
    const std::u16string_view key(reinterpret_cast<const char16_t*>(name.utf16()), name.size());
    const auto it = std::lower_bound(symbolGlyphs.begin(), symbolGlyphs.end(), key,
                                     [](const NamedGlyph& entry, std::u16string_view k) { return entry.name < k; });
    if (it == symbolGlyphs.end() || it->name != key) return std::nullopt;
    return it->glyph;
}

QStringList knownSymbolNames() {
    QStringList names;
    names.reserve(static_cast<qsizetype>(symbolGlyphs.size()));
    for (const NamedGlyph& entry : symbolGlyphs) {
        names.append(QString::fromUtf16(entry.name.data(), static_cast<qsizetype>(entry.name.size())));
    }
    return names;
}
